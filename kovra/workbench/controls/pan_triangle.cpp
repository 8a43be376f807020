/*
 * Paints a filled triangle into a new cairo image surface and hands that to the caller. The cairo
 * functions are looked up by name once, on first use, into a table that both drawing steps share.
 * NewPanPicture checks that the table is complete before anything is called through it, so
 * FillPanTriangle makes no check of its own and must be reached only that way.
 */
#include "kovra/workbench/controls/pan_triangle.h"

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

using Unary = void (*)(void* cr);
using Point = void (*)(void* cr, double x, double y);
using Scale = void (*)(void* cr, double sx, double sy);
using SetRgba = void (*)(void* cr, double r, double g, double b, double a);
using SurfaceCreate = void* (*)(int format, int width, int height);
using NewCairo = void* (*)(void* surface);

struct Cairo {
    Point translate = FindToolkitCall<Point>("cairo_translate");
    Scale scale = FindToolkitCall<Scale>("cairo_scale");
    Point moveTo = FindToolkitCall<Point>("cairo_move_to");
    Point lineTo = FindToolkitCall<Point>("cairo_line_to");
    Unary closePath = FindToolkitCall<Unary>("cairo_close_path");
    SetRgba setRgba = FindToolkitCall<SetRgba>("cairo_set_source_rgba");
    Unary fill = FindToolkitCall<Unary>("cairo_fill");
    SurfaceCreate newSurface = FindToolkitCall<SurfaceCreate>("cairo_image_surface_create");
    Scale setDeviceScale = FindToolkitCall<Scale>("cairo_surface_set_device_scale");
    NewCairo newCairo = FindToolkitCall<NewCairo>("cairo_create");
    Unary freeCairo = FindToolkitCall<Unary>("cairo_destroy");

    bool Complete() const {
        return translate && scale && moveTo && lineTo && closePath && setRgba && fill &&
               newSurface && setDeviceScale && newCairo && freeCairo;
    }
};

struct Corner {
    double x, y;
};

const Cairo& Calls() {
    static const Cairo cairo;
    return cairo;
}

void FillPanTriangle(void* cr, double size, PanDirection direction, const PanColour& colour) {
    const Cairo& cairo = Calls();
    // The corners of the theme's "pan-down" and "pan-end" arrows in their 16-unit box.
    static constexpr Corner kDown[3] = {{13.996094, 5}, {8, 11}, {1.996094, 5}};
    static constexpr Corner kRight[3] = {{4.996094, 14}, {11, 8}, {4.996094, 2}};
    // From here on coordinates are in the 16-unit box: with a size of 24 the factor is 1.5, and
    // the tip at (8, 11) lands on (12, 16.5).
    cairo.scale(cr, size / 16.0, size / 16.0);
    if (direction == PanDirection::Left) {  // the right-to-left "end" is the mirror image
        // The shift must come before the flip: together they turn x into 16 - x, so the right
        // arrow's tip at 11 moves to 5 and stays inside the box.
        cairo.translate(cr, 16, 0);
        cairo.scale(cr, -1, 1);
    }
    const Corner* corners = direction == PanDirection::Down ? kDown : kRight;
    cairo.moveTo(cr, corners[0].x, corners[0].y);
    cairo.lineTo(cr, corners[1].x, corners[1].y);
    cairo.lineTo(cr, corners[2].x, corners[2].y);
    cairo.closePath(cr);
    cairo.setRgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
    cairo.fill(cr);
}

}  // namespace

void* NewPanPicture(int side, double scale, PanDirection direction, const PanColour& colour) {
    const Cairo& cairo = Calls();
    if (!cairo.Complete() || side <= 0) return nullptr;
    // Rounded to the nearest whole pixel: 15 units at scale 1.5 are 22.5, which gives 23.
    const int pixels = static_cast<int>(side * scale + 0.5);
    void* picture = cairo.newSurface(0 /* CAIRO_FORMAT_ARGB32 */, pixels, pixels);
    // With the device scale set, the drawing below works in units, not pixels, so it passes side
    // unscaled.
    cairo.setDeviceScale(picture, scale, scale);
    void* cr = cairo.newCairo(picture);
    FillPanTriangle(cr, side, direction, colour);
    // This drops only the context's own reference to the surface; the one returned goes to the
    // caller.
    cairo.freeCairo(cr);
    return picture;
}

}  // namespace controls
