// Where a test's mouse goes to click a button of a toolbar as a developer does.
#pragma once

#include <optional>

#include <wx/gdicmn.h>

class wxAuiToolBar;

namespace guitest {

// The screen point in the middle of the tool's button; none when the toolbar does not show it
// (hidden, or the button gone into the overflow of a bar too narrow for it).
std::optional<wxPoint> ToolPoint(const wxAuiToolBar& toolbar, int toolId);

}  // namespace guitest
