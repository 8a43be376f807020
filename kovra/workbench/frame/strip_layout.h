// Where the tabs of an auto-hide strip lie and which tab a point hits, without any window: the
// strip window measures the titles and draws what this lays out.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "kovra/workbench/frame/bar_layout.h"

namespace workbench {

struct StripRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const StripRect&) const = default;
};

struct StripTab {
    BarSlot bar;
    StripRect rect;
    bool operator==(const StripTab&) const = default;
};

// The title's length along the strip, for each tab of each group.
using StripTitles = std::vector<std::vector<std::pair<BarSlot, int>>>;

inline constexpr int kStripThickness = 24;
inline constexpr int kStripMargin = 4;      // before the first tab
inline constexpr int kStripTabPadding = 8;  // each side of a title
inline constexpr int kStripGroupGap = 12;   // between the tabs of two groups

// The tabs run down a strip on the left or right and across one on the top or bottom, each as
// long as its title and as thick as the strip (less a pixel at the edge that faces the editors).
std::vector<StripTab> LayOutStrip(DockSide side, const StripTitles& titles, int thickness = kStripThickness);
// The bar whose tab holds the point; nothing between tabs or past the last.
std::optional<BarSlot> StripTabAt(const std::vector<StripTab>& tabs, int x, int y);
inline bool IsVertical(DockSide side) { return side == DockSide::Left || side == DockSide::Right; }

}  // namespace workbench
