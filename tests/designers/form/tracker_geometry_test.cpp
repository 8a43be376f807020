/*
 * Checks the pure geometry behind dragging: which handle a point hits, and which rectangle a
 * gesture gives for a later pointer position, with and without bounds. Codes 0 to 3 are the
 * corners clockwise from the top left, 4 to 7 the edges clockwise from the top.
 */
#include <gtest/gtest.h>

#include "kovra/designers/form/tracker_geometry.h"

namespace designers {
namespace {

// Left, top, right and bottom, so it is 40 wide and 20 high.
const ui::Rect kRect{20, 30, 60, 50};

TEST(TrackerGeometry, HandlesLieOutsideTheRectangleAndHonourTheMask) {
    EXPECT_EQ(HitTestRect(kRect, {17, 27}, kAllHandles, true), 0);
    EXPECT_EQ(HitTestRect(kRect, {62, 27}, kAllHandles, true), 1);
    EXPECT_EQ(HitTestRect(kRect, {62, 52}, kAllHandles, true), 2);
    EXPECT_EQ(HitTestRect(kRect, {17, 52}, kAllHandles, true), 3);
    EXPECT_EQ(HitTestRect(kRect, {40, 27}, kAllHandles, true), 4);
    EXPECT_EQ(HitTestRect(kRect, {62, 40}, kAllHandles, true), 5);
    EXPECT_EQ(HitTestRect(kRect, {40, 52}, kAllHandles, true), 6);
    EXPECT_EQ(HitTestRect(kRect, {17, 40}, kAllHandles, true), 7);
    EXPECT_EQ(HitTestRect(kRect, {40, 40}, kAllHandles, true), kHitInside);
    // A handle left out of the mask, or handles not offered, is no handle.
    EXPECT_EQ(HitTestRect(kRect, {62, 52}, kAllHandles & ~(1 << 2), true), kHitNothing);
    EXPECT_EQ(HitTestRect(kRect, {62, 52}, kAllHandles, false), kHitNothing);
    EXPECT_EQ(HitTestRect(kRect, {62, 52}, 0, true), kHitNothing);
    // Right and bottom lie one past the rectangle.
    EXPECT_EQ(HitTestRect(kRect, {60, 40}, 0, false), kHitNothing);
}

TEST(TrackerGeometry, AGestureMovesTheCoordinatesOfItsHandle) {
    const ClampBounds none;
    EXPECT_EQ(TrackGesture(kHitInside, kRect, {30, 35}).RectAt({35, 38}, none), (ui::Rect{25, 33, 65, 53}));
    EXPECT_EQ(TrackGesture(2, kRect, {61, 51}).RectAt({71, 61}, none), (ui::Rect{20, 30, 70, 60}));
    EXPECT_EQ(TrackGesture(0, kRect, {18, 28}).RectAt({10, 20}, none), (ui::Rect{12, 22, 60, 50}));
    // Handle 4 moves only the top: the pointer goes up 8, from 28 to 20, so 30 becomes 22, and its
    // 50 units sideways are ignored.
    EXPECT_EQ(TrackGesture(4, kRect, {40, 28}).RectAt({90, 20}, none), (ui::Rect{20, 22, 60, 50}));
    EXPECT_EQ(TrackGesture(5, kRect, {61, 40}).RectAt({70, 90}, none), (ui::Rect{20, 30, 69, 50}));
}

TEST(TrackerGeometry, ClampingKeepsAMovedRectangleWholeAndLimitsAResize) {
    const ClampBounds screen{true, {0, 0, 160, 160}};
    const ui::Rect form{0, 0, 160, 160};
    EXPECT_EQ(TrackGesture(kHitInside, form, {10, 10}).RectAt({40, -20}, screen), form);
    const ui::Rect small{10, 10, 110, 60};
    // The pointer moves by (80, -15), which would give {90, -5, 190, 45}. The whole rectangle is
    // pushed back 30 left and 5 down, keeping its size of 100 by 50.
    EXPECT_EQ(TrackGesture(kHitInside, small, {20, 20}).RectAt({100, 5}, screen), (ui::Rect{60, 0, 160, 50}));
    // A resize is cut off instead: right and bottom would both reach 300 and stop at 160, while
    // left and top stay.
    EXPECT_EQ(TrackGesture(2, small, {110, 60}).RectAt({300, 300}, screen), (ui::Rect{10, 10, 160, 160}));
}

}  // namespace
}  // namespace designers
