/*
 * Ties each Palm form and control class to a qualified name and an integer code in the given
 * registry, so that objects can be created from either.
 */
#include "kovra/model/core/factory.h"
#include "kovra/model/palm/bitmap.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/palm/field.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/gadget.h"
#include "kovra/model/palm/graffiti.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/list.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/palm/push_button.h"
#include "kovra/model/palm/repeat_button.h"
#include "kovra/model/palm/scroll.h"
#include "kovra/model/palm/selector.h"
#include "kovra/model/palm/slider.h"

namespace ui {

// Registers the Palm form and control classes with the factories; the type codes are also the
// control kinds of the compiler record.
void RegisterPalmControls(ClassRegistry& registry) {
    // The spelling matters: project::ReadForm asks the factory for "PALM::Form" by this exact
    // name, and gets no form if it is not found.
    registry.Add<PALM::Form>("PALM::Form", 0);
    registry.Add<PALM::Label>("PALM::Label", 1);
    registry.Add<PALM::Field>("PALM::Field", 2);
    registry.Add<PALM::Button>("PALM::Button", 3);
    registry.Add<PALM::PushButton>("PALM::PushButton", 4);
    registry.Add<PALM::RepeatButton>("PALM::RepeatButton", 5);
    registry.Add<PALM::CheckBox>("PALM::CheckBox", 6);
    // These codes are separate from the number each constructor passes to Control: Popup has 7
    // here and 12 there, List 8 here and 11 there.
    registry.Add<PALM::Popup>("PALM::Popup", 7);
    registry.Add<PALM::List>("PALM::List", 8);
    registry.Add<PALM::Selector>("PALM::Selector", 9);
    registry.Add<PALM::Bitmap>("PALM::Bitmap", 10);
    registry.Add<PALM::Graffiti>("PALM::Graffiti", 11);
    registry.Add<PALM::Scroll>("PALM::Scroll", 12);
    registry.Add<PALM::Gadget>("PALM::Gadget", 13);
    // The codes run from 0 to 13 and then jump to 20. As they double as record kinds, closing the
    // gap would break the match with records.
    registry.Add<PALM::Slider>("PALM::Slider", 20);
}

}  // namespace ui
