#pragma once

#include "kovra/model/core/geometry.h"
#include "kovra/model/draw/image.h"

namespace ui {

class Canvas;

// Draws the picture at (x, y), at most w x h of it, leaving the canvas alone where the picture
// has the key colour. False when there is no picture or nothing of it can be drawn.
bool DrawTransparent(Canvas& canvas, const Image& image, int x, int y, int w, int h, Color key);

// The top-left corner that centres a w x h picture in r, never left of or above r.
Point CentreInRect(const Rect& r, int w, int h);

}  // namespace ui
