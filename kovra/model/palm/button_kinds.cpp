/*
 * Sets up the properties of the button kinds and keeps them in step with the Graphic switch.
 * AddProperties starts with Graphic false and both bitmaps hidden, the same state ApplyGraphicRule
 * gives for false. Refresh reads and rebuilds those properties, so AddProperties must have run
 * first.
 */
#include "kovra/model/palm/button_kinds.h"

#include <utility>

#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/palm_props.h"

namespace PALM::buttonkind {

void AddProperties(ui::Defined& button, bool pushButton) {
    button.AddProp(kPropLeftAnchor, ui::prop(true), ui::kAttrHidden);
    ui::prop frame(1);
    frame.Choices() = {{"None", 0}, {"Normal", 1}, {"Bold", 2}, {"Rectangle", 3}};
    button.AddProp(kPropFrame, std::move(frame), ui::kAttrDropDown | (pushButton ? ui::kAttrHidden : 0));
    ui::prop font(0);
    ui::SetFontChoices(font);
    button.AddProp(kPropFont, std::move(font), ui::kAttrDropDown);
    button.AddProp(kPropGraphic, ui::prop(false), ui::kAttr20);
    button.AddProp(kPropNormalBitmap, ui::prop(0), ui::kAttrDropDown | ui::kAttrHidden);
    button.AddProp(kPropSelectedBitmap, ui::prop(0), ui::kAttrDropDown | ui::kAttrHidden);
    if (pushButton) button.AddProp(kPropGroup, ui::prop(0), 0);
}

void ApplyGraphicRule(ui::Defined& button) {
    const bool graphic = std::as_const(button).GetProp(kPropGraphic).GetBool();
    SetHidden(button, kPropNormalBitmap, !graphic);
    SetHidden(button, kPropSelectedBitmap, !graphic);
    SetHidden(button, kPropFont, graphic);
    // Text is not added here but by the owner, so it is looked up before it is touched.
    if (button.HasProp(ui::kPropText)) SetHidden(button, ui::kPropText, graphic);
}

void Refresh(ui::Defined& button) {
    ApplyGraphicRule(button);
    // A bitmap id that no longer names a project bitmap becomes 0, even while the property is
    // hidden.
    ui::RebuildBitmapChoices(button, kPropNormalBitmap);
    ui::RebuildBitmapChoices(button, kPropSelectedBitmap);
}

}  // namespace PALM::buttonkind
