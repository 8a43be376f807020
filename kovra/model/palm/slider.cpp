/*
 * Sets up a slider whose two bitmap properties depend on Custom. Refresh is where that dependency
 * is enforced, so a change of Custom takes effect on them at the next refresh.
 */
#include "kovra/model/palm/slider.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Slider::Slider() : Control(IdRange::kControl, 15, "UISlider") {
    AddNameAndText("slider", false);
    AddProp(kPropMin, ui::prop(0), 0);
    AddProp(kPropMax, ui::prop(100), 0);
    AddProp(kPropPage, ui::prop(20), 0);
    AddProp(kPropCustom, ui::prop(false), ui::kAttr20);
    // Both bitmap properties start hidden to agree with Custom being false, the state Refresh
    // would produce.
    AddProp(kPropBackBitmap, ui::prop(0), ui::kAttrDropDown | ui::kAttrHidden);
    AddProp(kPropThumbBitmap, ui::prop(0), ui::kAttrDropDown | ui::kAttrHidden);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropH, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, kPropMin, kPropMax, kPropPage, kPropCustom, kPropBackBitmap, kPropThumbBitmap});
    AddCommonCommands();
    Events() = {{"onmove", 40028}, {"ondone", 40029}};
}

int Slider::Refresh() {
    const bool custom = GetProp(kPropCustom).GetBool();
    SetHidden(*this, kPropBackBitmap, !custom);
    SetHidden(*this, kPropThumbBitmap, !custom);
    if (!custom) {
        // Switching Custom off discards both bitmap ids rather than just hiding them, so switching
        // it on again starts from 0 and not from the earlier choice.
        SetInt(kPropBackBitmap, 0);
        SetInt(kPropThumbBitmap, 0);
    }
    // Rebuilt after the reset above, so the choices are made for the final ids.
    ui::RebuildBitmapChoices(*this, kPropBackBitmap);
    ui::RebuildBitmapChoices(*this, kPropThumbBitmap);
    RefreshForm();
    return 1;
}

void Slider::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Slider::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Slider::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
