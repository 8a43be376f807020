/*
 * Helpers that flag an object's geometry properties as hidden and reorder a parent's child list in
 * place.
 */
#include "kovra/model/menu/menu_shared.h"

#include <algorithm>

#include "kovra/model/core/interfaces.h"

namespace ui {

void HideGeometry(Defined& object) {
    // The flag is ORed in, so other attributes already set survive.
    for (const int id : {kPropX, kPropY, kPropW, kPropH}) object.GetProp(id).Attributes() |= kAttrHidden;
}

void SortByCentre(Defined& parent) {
    auto& children = parent.Children();
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return CentreLess(a.get(), b.get()); });
}

}  // namespace ui
