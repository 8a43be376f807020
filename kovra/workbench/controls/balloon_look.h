// How the "Input Error" balloon looks, without a window: its colours, which are set on the
// balloon whatever the desktop's theme says (a dark tooltip theme once left dark text on a dark
// balloon), and where its parts go.
#pragma once

#include <wx/gdicmn.h>

namespace controls {

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
};

// The contrast ratio of two colours as the accessibility guidelines define it: 1 (none) to 21.
double ContrastRatio(Rgb a, Rgb b);

inline constexpr Rgb kBalloonBackground{255, 255, 225};
inline constexpr Rgb kBalloonText{0, 0, 0};
inline constexpr Rgb kBalloonBorder{118, 118, 118};

// The parts of a balloon, in its own coordinates. The stem points at the field from near the
// balloon's left edge: up from its top when the balloon hangs below the field, down from its
// bottom when it stands above.
struct BalloonGeometry {
    static constexpr int kPadding = 8;
    static constexpr int kGap = 6;
    static constexpr int kStemHeight = 10;
    static constexpr int kStemLeft = 12;
    static constexpr int kCloseSide = 14;

    wxSize size;        // the whole window, stem included
    wxRect body;        // the rounded box beside the stem
    bool stemDown = false;
    wxPoint icon;
    wxPoint title;
    wxPoint text;
    wxRect closeBox;

    bool HitsClose(const wxPoint& p) const { return closeBox.Contains(p); }
};

BalloonGeometry LayoutBalloon(const wxSize& icon, const wxSize& title, const wxSize& text, bool stemDown = false);

}  // namespace controls
