#pragma once
// What the three menu classes share.
#include "kovra/model/core/defined.h"

namespace ui {

// The menu designer places menus and items itself, so their rectangles are not for editing.
void HideGeometry(Defined& object);

// Stable sort of the children by the centre of their rectangles (`CentreLess`): equal centres
// keep their order.
void SortByCentre(Defined& parent);

// The command-stroke glyph (Palm character 157) in the model's UTF-8 text.
inline constexpr const char* kCommandStroke = "\xC2\x9D";

}  // namespace ui
