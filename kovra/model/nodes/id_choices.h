#pragma once
// Drop-down choices of a property that points at another object of the project by id. The
// choices are rebuilt from the project's items each time the owner refreshes, since the items
// come and go; a value whose object has gone is reset to 0 ("(None)").
#include "kovra/model/core/defined.h"

namespace ui {

// Rebuilds the choices of property `propId` of `owner` from the children of `source` (null: no
// items) that are of kind `Item`, in child order, after "(None)" 0.
template <class Item>
void RebuildIdChoices(Defined& owner, int propId, const Defined* source) {
    prop& p = owner.GetProp(propId);
    std::vector<Choice>& choices = p.Choices();
    choices.clear();
    choices.push_back({"(None)", 0});
    const int current = p.Type() == kTypeInt ? p.GetInt() : 0;
    bool found = false;
    if (source) {
        for (const auto& child : source->Children()) {
            if (!dynamic_cast<const Item*>(child.get())) continue;
            const int id = child->Id();
            choices.push_back({child->Name(), id});
            if (id == current) found = true;
        }
    }
    if (!found && p.Type() == kTypeInt) p.SetInt(0);
}

}  // namespace ui
