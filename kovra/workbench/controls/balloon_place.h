// Where the "Input Error" balloon goes on the screen, without a window. It hangs below its
// field with the stem pointing up, so that the value stays in sight; where that would cover a
// window that must stay in reach (a dialog's buttons) or run off the screen, it stands above
// the field with the stem pointing down.
#pragma once

#include <vector>

#include <wx/gdicmn.h>

namespace controls {

struct BalloonPlace {
    wxPoint origin;  // the balloon's top-left, in screen coordinates
    bool stemDown = false;
};

// field: the rectangle pointed at; balloon: the balloon's size, stem included; screen: the
// usable screen; keepClear: what the balloon must not cover. All in screen coordinates.
BalloonPlace PlaceBalloon(const wxRect& field, const wxSize& balloon, const wxRect& screen,
                          const std::vector<wxRect>& keepClear);

}  // namespace controls
