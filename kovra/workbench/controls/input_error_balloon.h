// The "Input Error" balloon that reports a refused value at the field that holds it. It never
// takes the keyboard focus: the developer goes on typing in the field, and the first key or mouse
// press closes the balloon. Otherwise it closes after the time its text needs, or with its field.
// The balloons shown are also counted, so that a test can see that a refusal was reported.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

namespace controls {

// Points at the rectangle of the window (client coordinates), without covering the rectangles
// of keepClear (screen coordinates). A new balloon replaces one that is still up.
void ShowInputError(wxWindow* owner, const wxRect& at, const std::string& text,
                    const std::vector<wxRect>& keepClear = {});

// Takes away the balloon that is up when it belongs to the owner.
void CloseInputError(const wxWindow* owner);

// The balloon that is up, or null.
wxWindow* ShownBalloonWindow();

struct ShownBalloon {
    wxWindow* owner = nullptr;
    std::string text;
};
const std::vector<ShownBalloon>& ShownInputErrors();
void ForgetShownInputErrors();

}  // namespace controls
