// Where the main window was and whether it was maximised, kept in the profile's "Workspace"
// section so that the next start shows it the same way.
#pragma once

#include <optional>

#include <wx/gdicmn.h>

class Profile;

namespace workbench {

struct FramePlacement {
    wxRect normal;  // the window's rectangle when it is not maximised
    bool maximized = false;
};

void WriteFramePlacement(Profile& profile, const FramePlacement& placement);
// Nothing when no placement was saved or the saved one is unusable.
std::optional<FramePlacement> ReadFramePlacement(const Profile& profile);

// The saved rectangle made to fit the display: no larger than it, and moved onto it when the
// display it was on is gone.
wxRect FitOnDisplay(const wxRect& saved, const wxRect& display);

}  // namespace workbench
