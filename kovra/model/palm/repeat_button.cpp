/*
 * Sets up a repeat button on the same buttonkind helpers as PushButton, differing in its
 * properties, event and defaults. Refresh lets the helpers update the button first and then
 * refreshes the form.
 */
#include "kovra/model/palm/repeat_button.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/button_kinds.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

RepeatButton::RepeatButton() : Control(IdRange::kControl, 14, "UIRepeatButton") {
    AddNameAndText("repeat", true);
    // With false the button is set up without the Group entry that PushButton lists; Frame appears
    // in the categories instead.
    buttonkind::AddProperties(*this, false);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropH, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, ui::kPropText, kPropFrame, kPropFont, kPropGraphic, kPropNormalBitmap,
                   kPropSelectedBitmap});
    AddCommonCommands();
    Events() = {{"onselect", 40024}};
    // Gives a new button hidden bits that agree with its initial Graphic value, without waiting
    // for the first Refresh.
    buttonkind::ApplyGraphicRule(*this);
}

int RepeatButton::Refresh() {
    buttonkind::Refresh(*this);
    RefreshForm();
    return 1;
}

void RepeatButton::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void RepeatButton::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

// Writing brings the bitmap rows' hidden state in line with Graphic, as a refresh would.
void RepeatButton::ToControlRecord(ControlRecord& record) {
    // The rule changes the object itself, so writing a record is not a read-only operation here.
    buttonkind::ApplyGraphicRule(*this);
    record::WriteRecord(*this, record);
}

}  // namespace PALM
