// Where the main window was and whether it was maximised, kept in the profile's "Workspace"
// section so that the next start shows it the same way.
#pragma once

#include <optional>
#include <vector>

#include <wx/gdicmn.h>

class Profile;

namespace workbench {

struct FramePlacement {
    wxRect normal;  // the window's rectangle when it is not maximised
    bool maximized = false;
};

void WriteFramePlacement(Profile& profile, const FramePlacement& placement);
// Nothing when no placement was saved.
std::optional<FramePlacement> ReadFramePlacement(const Profile& profile);

// The saved rectangle made to fit the display it is on (of the displays' work areas): no larger
// than it, and moved onto it where it reaches past its edges. Nothing when the rectangle is too
// small to work in or lies on no display: the window then takes its default size and place.
std::optional<wxRect> FitOnDisplays(const wxRect& saved, const std::vector<wxRect>& displays);

// The window's rectangle when the profile keeps none: its default size in the middle of the
// display's work area, made smaller where the work area is.
wxRect DefaultFramePlace(const wxSize& preferred, const wxRect& display);

}  // namespace workbench
