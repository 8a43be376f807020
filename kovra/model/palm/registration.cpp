#include "kovra/model/core/factory.h"

namespace ui {

// Registers the Palm form and control classes with the factories.
void RegisterPalmControls(ClassRegistry& registry) {}

}  // namespace ui
