// Where a test's mouse goes to click a button of a toolbar as a developer does. wx on GTK cannot
// say where a tool lies (its FindToolForPosition is not implemented there), so the toolkit is
// asked for the place of the tool's item.
#pragma once

#include <optional>

#include <wx/gdicmn.h>

class wxToolBar;

namespace guitest {

// The screen point in the middle of the tool's button; none when the toolbar does not show it.
std::optional<wxPoint> ToolPoint(wxToolBar& toolbar, int toolId);

}  // namespace guitest
