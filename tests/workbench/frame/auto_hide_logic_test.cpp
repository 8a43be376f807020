// The strip's tab geometry and the slide-out rules of auto-hidden bars, without a display.
#include <gtest/gtest.h>

#include "kovra/workbench/frame/slide_out_state.h"
#include "kovra/workbench/frame/strip_layout.h"

namespace {

using namespace workbench;

const StripTitles kTwoGroups = {{{BarSlot::FormDesigner, 80}, {BarSlot::MenuDesigner, 84}}, {{BarSlot::Inspection, 56}}};

TEST(StripLayout, TabsRunAlongTheSideAsLongAsTheirTitlesWithAGapBetweenGroups) {
    const int pad = 2 * kStripTabPadding;
    const auto left = LayOutStrip(DockSide::Left, kTwoGroups, 24);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].rect, (StripRect{0, kStripMargin, 23, 80 + pad}));
    EXPECT_EQ(left[1].rect, (StripRect{0, kStripMargin + 80 + pad, 23, 84 + pad}));
    EXPECT_EQ(left[2].rect.y, left[1].rect.y + left[1].rect.height + kStripGroupGap);
    // Across the bottom, the same lengths, the free pixel on the edge toward the editors.
    const auto bottom = LayOutStrip(DockSide::Bottom, kTwoGroups, 24);
    EXPECT_EQ(bottom[0].rect, (StripRect{kStripMargin, 1, 80 + pad, 23}));
    EXPECT_EQ(bottom[2].rect.x, left[2].rect.y);
    EXPECT_EQ(LayOutStrip(DockSide::Right, kTwoGroups, 24)[0].rect.x, 1);
    EXPECT_EQ(LayOutStrip(DockSide::Top, kTwoGroups, 24)[0].rect.y, 0);
    EXPECT_TRUE(LayOutStrip(DockSide::Left, {}, 24).empty());
}

TEST(StripLayout, APointHitsTheTabUnderItAndNothingBetweenOrPast) {
    const auto tabs = LayOutStrip(DockSide::Right, kTwoGroups, 24);
    const StripRect first = tabs[0].rect;
    const StripRect last = tabs[2].rect;
    struct Case {
        int x, y;
        std::optional<BarSlot> hit;
    } cases[] = {
        {5, first.y, BarSlot::FormDesigner},
        {5, first.y + first.height - 1, BarSlot::FormDesigner},
        {5, first.y + first.height, BarSlot::MenuDesigner},
        {5, last.y - 1, std::nullopt},  // the gap between the groups
        {5, last.y, BarSlot::Inspection},
        {5, last.y + last.height, std::nullopt},
        {0, first.y + 2, std::nullopt},  // the free edge
        {5, 0, std::nullopt},            // the margin before the first tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(StripTabAt(tabs, c.x, c.y), c.hit);
    }
}

TEST(SlideOutState, AHoveredBarGoesBackWhenTheMouseStaysAwayAMoment) {
    SlideOutState slide;
    slide.HoverTab(BarSlot::Output);
    EXPECT_EQ(slide.Current(), BarSlot::Output);
    EXPECT_FALSE(slide.Sticky());
    slide.MouseAt(false, 1000);
    slide.MouseAt(false, 1000 + SlideOutState::kLeaveDelayMs - 1);
    EXPECT_EQ(slide.Current(), BarSlot::Output);
    // Coming back over it starts the moment anew.
    slide.MouseAt(true, 1000 + SlideOutState::kLeaveDelayMs);
    slide.MouseAt(false, 5000);
    slide.MouseAt(false, 5000 + SlideOutState::kLeaveDelayMs - 1);
    EXPECT_EQ(slide.Current(), BarSlot::Output);
    slide.MouseAt(false, 5000 + SlideOutState::kLeaveDelayMs);
    EXPECT_EQ(slide.Current(), std::nullopt);
    // Hovering another tab switches to its bar.
    slide.HoverTab(BarSlot::Inspection);
    slide.HoverTab(BarSlot::FormDesigner);
    EXPECT_EQ(slide.Current(), BarSlot::FormDesigner);
}

TEST(SlideOutState, AClickedOrFocusedBarStaysOutUntilTheFocusLeavesIt) {
    SlideOutState slide;
    slide.Open(BarSlot::Output);
    EXPECT_TRUE(slide.Sticky());
    slide.MouseAt(false, 0);
    slide.MouseAt(false, 100000);
    slide.HoverTab(BarSlot::Inspection);  // the mouse passing over another tab does not take it
    EXPECT_EQ(slide.Current(), BarSlot::Output);
    slide.FocusMoved(true);
    EXPECT_EQ(slide.Current(), BarSlot::Output);
    slide.FocusMoved(false);
    EXPECT_EQ(slide.Current(), std::nullopt);

    // A hovered bar that takes the focus stays out when the mouse leaves.
    slide.HoverTab(BarSlot::Project);
    slide.FocusMoved(true);
    slide.MouseAt(false, 0);
    slide.MouseAt(false, 100000);
    EXPECT_EQ(slide.Current(), BarSlot::Project);
    // A click on another tab brings that one out instead.
    slide.Open(BarSlot::Source);
    EXPECT_EQ(slide.Current(), BarSlot::Source);
    slide.Close();
    EXPECT_FALSE(slide.Sticky());
    slide.FocusMoved(false);  // nothing out: nothing to do
    EXPECT_EQ(slide.Current(), std::nullopt);
}

}  // namespace
