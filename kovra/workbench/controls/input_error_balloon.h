// The "Input Error" balloon that reports a refused value at the field that holds it. It shows
// for the time its text needs and closes itself. The balloons shown are also counted, so that a
// test can see that a refusal was reported.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

namespace controls {

// Points at the rectangle of the window (client coordinates).
void ShowInputError(wxWindow* owner, const wxRect& at, const std::string& text);

struct ShownBalloon {
    wxWindow* owner = nullptr;
    std::string text;
};
const std::vector<ShownBalloon>& ShownInputErrors();
void ForgetShownInputErrors();

}  // namespace controls
