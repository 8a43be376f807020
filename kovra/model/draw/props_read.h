#pragma once

#include <string>

#include "kovra/model/core/defined.h"

// Reading properties for drawing: a property that is missing or of another type reads as the
// given default, so that a damaged object still draws.
namespace palmdraw {

int IntProp(const ui::Defined& object, int id, int otherwise = 0);
bool BoolProp(const ui::Defined& object, int id, bool otherwise = false);
std::string TextProp(const ui::Defined& object, int id);

}  // namespace palmdraw
