#include "kovra/model/core/clipbrd_item.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/core/wizard_inputs.h"

namespace ui {

void RegisterCoreClasses(ClassRegistry& registry) {
    // Symbols and wizard inputs come from the source and the wizard description, never from
    // the object-tree text, so they are not made by class name.
    registry.Add<Symbol>("ui::Symbol", 100, false);
    registry.Add<ClipbrdItem>("ui::ClipbrdItem", 101);
    registry.Add<WizardInputs>("ui::WizardInputs", 102, false);
    registry.Add<Defined>("ui::Defined", ClassRegistry::kNoTypeCode, false);
}

}  // namespace ui
