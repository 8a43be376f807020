#pragma once
// The container of copied objects: they are its children.
#include "kovra/model/core/interfaces.h"

namespace ui {

class ClipbrdItem : public Deletable {};

}  // namespace ui
