#pragma once
// The inputs of a project wizard: they are its properties.
#include "kovra/model/core/interfaces.h"

namespace ui {

class WizardInputs : public Deletable {};

}  // namespace ui
