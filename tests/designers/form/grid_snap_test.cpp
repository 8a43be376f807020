/*
 * Pins the arithmetic that turns mouse positions into form points: snapping to a cell, the
 * fallback cell size and the division by the zoom.
 */
#include <gtest/gtest.h>

#include "kovra/designers/form/grid_snap.h"

namespace designers {
namespace {

TEST(GridSnap, SnapsToTheNearestCellWithHalfACellGoingTowardZero) {
    // With a cell of 8, 12 lies halfway between 8 and 16 and goes down to 8, while 13 goes up to
    // 16.
    const struct {
        int v, expected;
    } rows[] = {{12, 8}, {13, 16}, {4, 0}, {5, 8}, {-3, 0}, {16, 16}, {0, 0}, {-4, 0}, {-5, 0}, {-12, -8}};
    for (const auto& row : rows) EXPECT_EQ(SnapValue(row.v, 8), row.expected) << row.v;
}

TEST(GridSnap, ACellOfZeroOrLessIsReadAsTheDefault) {
    GridSettings grid;
    grid.SetCell(0, -4);
    EXPECT_EQ(grid.cellWidth, 8);
    EXPECT_EQ(grid.cellHeight, 8);
    EXPECT_EQ(SnapValue(13, 0), 16);
    EXPECT_EQ(SnapValue(13, -1), 16);
}

TEST(ToFormPoint, DividesByTheZoomTruncatingTowardZero) {
    const GridSettings none;
    EXPECT_EQ(ToFormPoint(21, 33, 2, none), (ui::Point{10, 16}));
    EXPECT_EQ(ToFormPoint(-3, -5, 2, none), (ui::Point{-1, -2}));
    EXPECT_EQ(ToFormPoint(-1, 1, 2, none), (ui::Point{0, 0}));
    // A zoom of 0 acts as 1, so the point comes back unchanged instead of dividing by zero.
    EXPECT_EQ(ToFormPoint(7, 7, 0, none), (ui::Point{7, 7}));
}

TEST(ToFormPoint, SnapsOnlyWhileTheGridIsDrawnAndSnapping) {
    GridSettings grid;
    grid.drawGrid = true;
    EXPECT_EQ(ToFormPoint(26, 26, 2, grid), (ui::Point{13, 13}));
    grid.drawGrid = false;
    grid.snapToGrid = true;
    EXPECT_EQ(ToFormPoint(26, 26, 2, grid), (ui::Point{13, 13}));
    grid.drawGrid = true;
    // The zoom is taken out before snapping: 26 / 2 is 13, which snaps to 16. Snapping 26 first
    // would give 24 and then 12.
    EXPECT_EQ(ToFormPoint(26, 26, 2, grid), (ui::Point{16, 16}));
    EXPECT_EQ(ToFormPoint(-6, -6, 2, grid), (ui::Point{0, 0}));
}

}  // namespace
}  // namespace designers
