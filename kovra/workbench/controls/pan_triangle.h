// The small filled triangle GTK's theme shows as a "pan" arrow (a tree's expander), drawn by the
// program on a cairo context of the toolkit. Looking the arrow up in the desktop's icon theme
// loads that whole theme and renders an SVG, which is most of what a start-up spends before its
// window shows; the shape is the theme's own, so drawing it keeps the look.
#pragma once

namespace controls {

enum class PanDirection { Down, Right, Left };

struct PanColour {
    double red = 0, green = 0, blue = 0, alpha = 1;
};

// A picture of the arrow, the theme's 16-unit design scaled to a square of side units, in colour:
// a cairo image surface (cairo_surface_t*) of that many units at the scale given (pixels per
// unit), the caller's to destroy with cairo_surface_destroy. GTK shows its own arrow as such a
// picture put in place, which smooths the edges as the program's must to look the same. Null
// when the toolkit's cairo is not there.
void* NewPanPicture(int side, double scale, PanDirection direction, const PanColour& colour);

}  // namespace controls
