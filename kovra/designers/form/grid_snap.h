// The form designer's grid: the cell size, whether it is drawn and whether mouse points snap to
// it, and the conversion of a window point into form coordinates that both designers share.
#pragma once

#include "kovra/model/core/geometry.h"

namespace designers {

inline constexpr int kDefaultGridCell = 8;

// A cell size read from the options may be 0 or negative; it is never divided by.
constexpr int GridCellOrDefault(int value) { return value > 0 ? value : kDefaultGridCell; }

struct GridSettings {
    bool drawGrid = false;
    bool snapToGrid = false;
    int cellWidth = kDefaultGridCell;
    int cellHeight = kDefaultGridCell;

    // Mouse points snap only while the grid is both drawn and snapping.
    bool Snaps() const { return drawGrid && snapToGrid; }
    void SetCell(int width, int height) {
        cellWidth = GridCellOrDefault(width);
        cellHeight = GridCellOrDefault(height);
    }
};

// The multiple of the cell nearest to v; half a cell goes toward zero.
int SnapValue(int v, int cell);
ui::Point SnapPoint(const GridSettings& grid, int x, int y);

// A window point divided by the zoom (truncating), then snapped when the grid snaps.
ui::Point ToFormPoint(int windowX, int windowY, int zoom, const GridSettings& grid);

}  // namespace designers
