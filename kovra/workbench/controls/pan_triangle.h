// The small filled triangle GTK's theme shows as a "pan" arrow (a toolbar's overflow arrow, a
// tree's expander), drawn by the program on a cairo context of the toolkit. Looking the arrow up
// in the desktop's icon theme loads that whole theme and renders an SVG, which is most of what a
// start-up spends before its window shows; the shape is the theme's own, so drawing it keeps the
// look.
#pragma once

namespace controls {

enum class PanDirection { Down, Right, Left };

struct PanColour {
    double red = 0, green = 0, blue = 0, alpha = 1;
};

// Fills the arrow of the theme's 16-unit design scaled into the square (x, y, size, size) of
// the cairo context cr (a cairo_t*), in colour. False when the toolkit's cairo is not there.
bool FillPanTriangle(void* cr, double x, double y, double size, PanDirection direction, const PanColour& colour);

}  // namespace controls
