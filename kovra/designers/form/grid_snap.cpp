/*
 * Rounds coordinates to grid lines, per axis, and turns window points into form points by dividing
 * by the zoom before any snapping.
 */
#include "kovra/designers/form/grid_snap.h"

namespace designers {

int SnapValue(int v, int cell) {
    cell = GridCellOrDefault(cell);
    const int r = v % cell;
    if (r == 0) return v;
    // With a cell of 8, 13 leaves 5 and goes up to 16, while 12 leaves 4 and drops to 8.
    if (r > cell / 2) return v + cell - r;
    return v - r;
}

ui::Point SnapPoint(const GridSettings& grid, int x, int y) {
    return {SnapValue(x, grid.cellWidth), SnapValue(y, grid.cellHeight)};
}

ui::Point ToFormPoint(int windowX, int windowY, int zoom, const GridSettings& grid) {
    if (zoom < 1) zoom = 1;
    const int x = windowX / zoom;
    const int y = windowY / zoom;
    return grid.Snaps() ? SnapPoint(grid, x, y) : ui::Point{x, y};
}

}  // namespace designers
