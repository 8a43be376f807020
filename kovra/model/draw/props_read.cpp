#include "kovra/model/draw/props_read.h"

namespace palmdraw {

namespace {

// The property, or null when the object lacks it: one look-up where asking and then reading
// would take two.
const ui::prop* Find(const ui::Defined& object, int id) {
    const auto it = object.Props().find(id);
    return it == object.Props().end() ? nullptr : &it->second;
}

}  // namespace

int IntProp(const ui::Defined& object, int id, int otherwise) {
    const ui::prop* found = Find(object, id);
    if (!found) return otherwise;
    const ui::prop& p = *found;
    if (p.Type() == ui::kTypeInt) return p.GetInt();
    if (p.Type() == ui::kTypeBool) return p.GetBool() ? 1 : 0;
    return otherwise;
}

bool BoolProp(const ui::Defined& object, int id, bool otherwise) {
    const ui::prop* found = Find(object, id);
    if (!found) return otherwise;
    const ui::prop& p = *found;
    if (p.Type() == ui::kTypeBool) return p.GetBool();
    if (p.Type() == ui::kTypeInt) return p.GetInt() != 0;
    return otherwise;
}

std::string TextProp(const ui::Defined& object, int id) {
    const ui::prop* p = Find(object, id);
    return p && p->Type() == ui::kTypeString ? p->GetString() : std::string();
}

}  // namespace palmdraw
