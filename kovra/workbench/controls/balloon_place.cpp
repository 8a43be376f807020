/*
 * Tries below the field, then above it: first for a spot on the screen that covers nothing to be
 * kept clear, then for one merely on the screen. With neither, the balloon goes below.
 */
#include "kovra/workbench/controls/balloon_place.h"

#include <algorithm>

namespace controls {

BalloonPlace PlaceBalloon(const wxRect& field, const wxSize& balloon, const wxRect& screen,
                          const std::vector<wxRect>& keepClear) {
    // GetRight is the last column inside, hence the 1: columns 0 to 1919 and a width of 200 give
    // at most 1720. A balloon wider than the screen starts at its left edge.
    const int x = std::max(screen.GetLeft(), std::min(field.GetLeft(), screen.GetRight() + 1 - balloon.x));
    const BalloonPlace below{wxPoint(x, field.GetBottom()), false};
    const BalloonPlace above{wxPoint(x, field.GetTop() - balloon.y), true};
    const auto onScreen = [&](const BalloonPlace& p) { return screen.Contains(wxRect(p.origin, balloon)); };
    const auto clear = [&](const BalloonPlace& p) {
        const wxRect area(p.origin, balloon);
        return std::none_of(keepClear.begin(), keepClear.end(), [&](const wxRect& r) { return area.Intersects(r); });
    };
    for (const BalloonPlace& p : {below, above})
        if (onScreen(p) && clear(p)) return p;
    for (const BalloonPlace& p : {below, above})
        if (onScreen(p)) return p;
    return below;
}

}  // namespace controls
