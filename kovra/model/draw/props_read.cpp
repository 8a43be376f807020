#include "kovra/model/draw/props_read.h"

namespace palmdraw {

int IntProp(const ui::Defined& object, int id, int otherwise) {
    if (!object.HasProp(id)) return otherwise;
    const ui::prop& p = object.GetProp(id);
    if (p.Type() == ui::kTypeInt) return p.GetInt();
    if (p.Type() == ui::kTypeBool) return p.GetBool() ? 1 : 0;
    return otherwise;
}

bool BoolProp(const ui::Defined& object, int id, bool otherwise) {
    if (!object.HasProp(id)) return otherwise;
    const ui::prop& p = object.GetProp(id);
    if (p.Type() == ui::kTypeBool) return p.GetBool();
    if (p.Type() == ui::kTypeInt) return p.GetInt() != 0;
    return otherwise;
}

std::string TextProp(const ui::Defined& object, int id) {
    if (!object.HasProp(id)) return {};
    const ui::prop& p = object.GetProp(id);
    return p.Type() == ui::kTypeString ? p.GetString() : std::string();
}

}  // namespace palmdraw
