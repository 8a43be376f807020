#include "kovra/model/core/factory.h"

namespace ui {

// Registers the project-tree folder and file node classes with the factories.
void RegisterProjectNodes(ClassRegistry& registry) {}

}  // namespace ui
