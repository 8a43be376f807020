/*
 * Gives drawable objects their four geometry properties and converts between these, which hold
 * position and size, and a rectangle, which holds edges.
 */
#include "kovra/model/core/interfaces.h"

namespace ui {

IDrawable::IDrawable() {
    AddProp(kPropX, prop(0), 0);
    AddProp(kPropY, prop(0), 0);
    AddProp(kPropW, prop(0), 0);
    AddProp(kPropH, prop(0), 0);
}

Rect IDrawable::GetRect() const {
    const int x = GetProp(kPropX).GetInt();
    const int y = GetProp(kPropY).GetInt();
    return {x, y, SaturatingAdd(x, GetProp(kPropW).GetInt()), SaturatingAdd(y, GetProp(kPropH).GetInt())};
}

void IDrawable::SetRect(const Rect& rect) {
    SetInt(kPropX, rect.left);
    SetInt(kPropY, rect.top);
    // Edges 10 and 50 give a width of 40, which GetRect adds back to the left edge.
    SetInt(kPropW, SaturatingSub(rect.right, rect.left));
    SetInt(kPropH, SaturatingSub(rect.bottom, rect.top));
}

void IDrawable::ResetRect() {
    const Size size = DefaultSize();
    SetRect({0, 0, size.cx, size.cy});
}

}  // namespace ui
