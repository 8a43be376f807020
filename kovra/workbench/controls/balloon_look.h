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

// The parts of a balloon, in its own coordinates. The stem points up at the field from the
// balloon's top-left, so the balloon's origin lies kStemHeight below the point it is shown for.
struct BalloonGeometry {
    static constexpr int kPadding = 8;
    static constexpr int kGap = 6;
    static constexpr int kStemHeight = 10;
    static constexpr int kCloseSide = 14;

    wxSize size;        // the whole window, stem included
    wxRect body;        // the rounded box under the stem
    wxPoint icon;
    wxPoint title;
    wxPoint text;
    wxRect closeBox;

    bool HitsClose(const wxPoint& p) const { return closeBox.Contains(p); }
};

BalloonGeometry LayoutBalloon(const wxSize& icon, const wxSize& title, const wxSize& text);

}  // namespace controls
