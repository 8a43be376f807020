/*
 * Sets up a check box and passes its drawing and record work to shared functions. Its height is
 * derived: Refresh writes the font's line height into it and then refreshes the form.
 */
#include "kovra/model/palm/check_box.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

CheckBox::CheckBox() : Control(IdRange::kControl, 10, "UICheckbox") {
    AddNameAndText("checkbox", true);
    AddProp(kPropLeftAnchor, ui::prop(true), ui::kAttrHidden);
    AddProp(kPropGroup, ui::prop(0), 0);
    AddFont();
    // Hidden because Refresh overwrites the height, so a typed value would not last. It is also
    // left out of the Size category below.
    SetHidden(*this, ui::kPropH, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, ui::kPropText, kPropFont, kPropGroup});
    AddCommonCommands();
    Events() = {{"onselect", 40010}};
}

int CheckBox::Refresh() {
    SetInt(ui::kPropH, FontLineHeight());
    RefreshForm();
    return 1;
}

void CheckBox::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void CheckBox::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void CheckBox::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
