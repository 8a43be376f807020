/*
 * Reads rectangles in form coordinates and converts positions to and from coordinates relative to
 * the parent. Storing a relative position first shifts the drawn subtree by the object's own
 * change, then stores the new value. Sums and differences of coordinates go through saturating
 * helpers, and objects can be ordered by the centres of their rectangles.
 */
#include "kovra/model/core/factory.h"
#include "kovra/model/core/interfaces.h"

namespace ui {
namespace {

// A parent's coordinate; 0 when there is no parent or it has no such property.
int ParentCoord(const Defined* object, int id) {
    const Defined* parent = object->Parent();
    if (!parent) return 0;
    const auto found = parent->Props().find(id);
    return found == parent->Props().end() ? 0 : found->second.GetInt();
}

int Coord(const Defined* object, int id) { return object->GetProp(id).GetInt(); }

// The sum is taken in long long, since two large ints would overflow; halving truncates toward
// zero, so 0 and 5 give 2.
int Centre(int low, int high) { return static_cast<int>((static_cast<long long>(low) + high) / 2); }

}  // namespace

// The model keeps every position in form coordinates: when an object moves, its drawn children
// move with it so that they keep their places relative to it, which is what the record holds.
void MoveDrawnChildren(Defined& object, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    for (const auto& child : object.Children()) {
        // A child that is not drawable is skipped together with its whole subtree.
        if (!dynamic_cast<const IDrawable*>(child.get())) continue;
        MoveDrawnChildren(*child, dx, dy);
        for (const auto& [id, delta] : {std::pair{kPropX, dx}, std::pair{kPropY, dy}})
            if (delta != 0 && child->HasProp(id)) child->SetInt(id, SaturatingAdd(Coord(child.get(), id), delta));
    }
}

Rect AbsoluteRect(const Defined* object) {
    if (!object) return {};
    const int x = Coord(object, kPropX);
    const int y = Coord(object, kPropY);
    return {x, y, SaturatingAdd(x, Coord(object, kPropW)), SaturatingAdd(y, Coord(object, kPropH))};
}

Rect ParentRelativeRect(const Defined* object) {
    Rect r = AbsoluteRect(object);
    if (!object) return r;
    const int dx = ParentCoord(object, kPropX);
    const int dy = ParentCoord(object, kPropY);
    return {SaturatingSub(r.left, dx), SaturatingSub(r.top, dy), SaturatingSub(r.right, dx), SaturatingSub(r.bottom, dy)};
}

int GetParentRelativeCoord(const Defined* object, int id) {
    const int value = Coord(object, id);
    if (id == kPropX || id == kPropY) return SaturatingSub(value, ParentCoord(object, id));
    return value;
}

void SetParentRelativeCoord(Defined* object, int id, int value) {
    // With the parent's X at 20, the object's at 10 and a value of 5, the stored X becomes 25 and
    // the drawn children move by 15. The delta needs the old coordinate, so this has to come
    // before SetInt.
    if (id == kPropX || id == kPropY) {
        value = SaturatingAdd(value, ParentCoord(object, id));
        const int delta = SaturatingSub(value, Coord(object, id));
        MoveDrawnChildren(*object, id == kPropX ? delta : 0, id == kPropY ? delta : 0);
    }
    object->SetInt(id, value);
}

bool HasShortcutText(const std::string& text) { return !text.empty() && text[0] != ' '; }

// The type of the first object alone picks the axis: horizontal for a menu, vertical otherwise.
// Equal centres give false, as a strict ordering requires.
bool CentreLess(const Defined* a, const Defined* b) {
    const Rect ra = AbsoluteRect(a);
    const Rect rb = AbsoluteRect(b);
    if (TypeName(a) == "class ui::Menu") return Centre(ra.left, ra.right) < Centre(rb.left, rb.right);
    return Centre(ra.top, ra.bottom) < Centre(rb.top, rb.bottom);
}

}  // namespace ui
