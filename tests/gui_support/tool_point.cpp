/*
 * Checks that the tool can be seen first, then converts the middle of its rectangle from the
 * toolbar's own to screen coordinates.
 */
#include "tests/gui_support/tool_point.h"

#include <wx/aui/auibar.h>

namespace guitest {

std::optional<wxPoint> ToolPoint(const wxAuiToolBar& toolbar, int toolId) {
    if (!toolbar.IsShownOnScreen() || !toolbar.FindTool(toolId) || !toolbar.GetToolFits(toolId)) return std::nullopt;
    const wxRect rect = toolbar.GetToolRect(toolId);
    if (rect.IsEmpty()) return std::nullopt;
    return toolbar.ClientToScreen(rect.GetPosition() + rect.GetSize() / 2);
}

}  // namespace guitest
