/*
 * Places the tabs one after another along the strip, group by group, and finds the tab under a
 * point in the resulting list.
 */
#include "kovra/workbench/frame/strip_layout.h"

namespace workbench {

std::vector<StripTab> LayOutStrip(DockSide side, const StripTitles& titles, int thickness) {
    std::vector<StripTab> tabs;
    const bool vertical = IsVertical(side);
    // The edge toward the editors stays free so that the strip reads as a border of the frame.
    const bool farEdgeFree = side == DockSide::Left || side == DockSide::Top;
    const int across = farEdgeFree ? 0 : 1;
    int along = kStripMargin;
    for (std::size_t g = 0; g < titles.size(); ++g) {
        // With titles of 40 and 30 in two groups, the first tab runs from 4 to 60 and the second
        // starts at 72.
        if (g) along += kStripGroupGap;
        for (const auto& [bar, length] : titles[g]) {
            const int extent = length + 2 * kStripTabPadding;
            StripRect rect = vertical ? StripRect{across, along, thickness - 1, extent}
                                      : StripRect{along, across, extent, thickness - 1};
            tabs.push_back(StripTab{bar, rect});
            along += extent;
        }
    }
    return tabs;
}

std::optional<BarSlot> StripTabAt(const std::vector<StripTab>& tabs, int x, int y) {
    for (const StripTab& tab : tabs)
        if (tab.rect.Contains(x, y)) return tab.bar;
    return std::nullopt;
}

}  // namespace workbench
