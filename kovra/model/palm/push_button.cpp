/*
 * Sets up a push button and leaves its graphic and bitmap handling to the buttonkind helpers,
 * which RepeatButton uses as well. The same graphic rule is applied on construction and before
 * writing a record.
 */
#include "kovra/model/palm/push_button.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/button_kinds.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

PushButton::PushButton() : Control(IdRange::kControl, 13, "UIPushButton") {
    AddNameAndText("push", true);
    // The flag is true here and the lists below name Group but no Frame; RepeatButton passes false
    // and names Frame instead.
    buttonkind::AddProperties(*this, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropH, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, ui::kPropText, kPropFont, kPropGraphic, kPropNormalBitmap, kPropSelectedBitmap,
                   kPropGroup});
    AddCommonCommands();
    Events() = {{"onselect", 40023}};
    // Comes after AddProperties, because the rule works on properties that must already exist.
    buttonkind::ApplyGraphicRule(*this);
}

int PushButton::Refresh() {
    buttonkind::Refresh(*this);
    RefreshForm();
    return 1;
}

void PushButton::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void PushButton::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

// Writing brings the bitmap rows' hidden state in line with Graphic, as a refresh would.
void PushButton::ToControlRecord(ControlRecord& record) {
    // Has to precede WriteRecord; afterwards it would come too late for this record.
    buttonkind::ApplyGraphicRule(*this);
    record::WriteRecord(*this, record);
}

}  // namespace PALM
