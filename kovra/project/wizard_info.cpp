#include "kovra/project/wizard_info.h"

namespace {

template <class Inputs, class Prop>
std::vector<Prop*> Ordered(Inputs& inputs) {
    std::vector<Prop*> ordered;
    Prop* idProp = nullptr;
    // Inputs take ids upwards from 1 in document order, so the map's order is theirs.
    for (auto& [id, property] : inputs.Props()) {
        if (id == ui::kPropId)
            idProp = &property;
        else
            ordered.push_back(&property);
    }
    if (idProp) ordered.push_back(idProp);
    return ordered;
}

}  // namespace

std::vector<const ui::prop*> OrderedInputs(const ui::WizardInputs& inputs) {
    return Ordered<const ui::WizardInputs, const ui::prop>(inputs);
}

std::vector<ui::prop*> OrderedInputs(ui::WizardInputs& inputs) { return Ordered<ui::WizardInputs, ui::prop>(inputs); }
