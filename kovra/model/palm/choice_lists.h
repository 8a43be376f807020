#pragma once
// Drop-down choices of properties that point at other objects of the project by id, rebuilt from
// the current project whenever their owner refreshes, and the fixed Palm font choices.
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/prop.h"

namespace ui {

// Whether an object of a source list is an item of the kind a property lists.
using ItemTest = std::function<bool(const Defined&)>;

// Replaces the choices of `font` with the eight Palm fonts, by name and id, in table order.
void SetFontChoices(prop& font);

// Rebuilds the choices of the id-valued property `propId` of `owner`: "(None)" 0, then each
// object of `source`'s children (in child order) that passes `isItem`, by its Name and id. When
// the property's value names none of them it becomes 0. A null source lists "(None)" alone; a
// property that holds no integer (stored data can) keeps its value.
void RebuildIdChoices(Defined& owner, int propId, const Defined* source, const ItemTest& isItem);

// An item test that accepts the objects of class `Item` (and of classes derived from it).
// A class that nothing derives from is told by the object's type alone, which costs a fraction
// of a cast through the virtual base.
template <class Item>
bool IsA(const Defined& object) {
    if constexpr (std::is_final_v<Item>) return typeid(object) == typeid(Item);
    else return dynamic_cast<const Item*>(&object) != nullptr;
}

// The project-wide instances: the bitmap resources, the string resources and the language
// files of the current project (through the model host; "(None)" alone while none is open).
void RebuildBitmapChoices(Defined& owner, int propId);
void RebuildStringChoices(Defined& owner, int propId);
void RebuildLanguageFileChoices(Defined& owner, int propId);

}  // namespace ui
