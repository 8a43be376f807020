#include "kovra/workbench/controls/pan_triangle.h"

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

using Save = void (*)(void* cr);
using Point = void (*)(void* cr, double x, double y);
using Scale = void (*)(void* cr, double sx, double sy);
using SetRgba = void (*)(void* cr, double r, double g, double b, double a);

struct Cairo {
    Save save = FindToolkitCall<Save>("cairo_save");
    Save restore = FindToolkitCall<Save>("cairo_restore");
    Save newPath = FindToolkitCall<Save>("cairo_new_path");
    Point translate = FindToolkitCall<Point>("cairo_translate");
    Scale scale = FindToolkitCall<Scale>("cairo_scale");
    Point moveTo = FindToolkitCall<Point>("cairo_move_to");
    Point lineTo = FindToolkitCall<Point>("cairo_line_to");
    Save closePath = FindToolkitCall<Save>("cairo_close_path");
    SetRgba setRgba = FindToolkitCall<SetRgba>("cairo_set_source_rgba");
    Save fill = FindToolkitCall<Save>("cairo_fill");

    bool Complete() const {
        return save && restore && newPath && translate && scale && moveTo && lineTo && closePath && setRgba && fill;
    }
};

struct Corner {
    double x, y;
};

}  // namespace

bool FillPanTriangle(void* cr, double x, double y, double size, PanDirection direction, const PanColour& colour) {
    static const Cairo cairo;
    if (!cr || !cairo.Complete()) return false;
    // The corners of the theme's "pan-down" and "pan-end" arrows in their 16-unit box.
    static constexpr Corner kDown[3] = {{13.996094, 5}, {8, 11}, {1.996094, 5}};
    static constexpr Corner kRight[3] = {{4.996094, 14}, {11, 8}, {4.996094, 2}};
    cairo.save(cr);
    cairo.newPath(cr);
    cairo.translate(cr, x, y);
    cairo.scale(cr, size / 16.0, size / 16.0);
    if (direction == PanDirection::Left) {  // the right-to-left "end" is the mirror image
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
    cairo.restore(cr);
    return true;
}

}  // namespace controls
