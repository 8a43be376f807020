/*
 * Sets up a selector trigger with a text, font and left anchor, and passes drawing and record
 * conversion to the shared routines.
 */
#include "kovra/model/palm/selector.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Selector::Selector() : Control(IdRange::kControl, 16, "UISelector") {
    AddNameAndText("selector", true);
    AddProp(kPropLeftAnchor, ui::prop(true), 0);
    AddFont();
    // Only W is hidden, as the width follows the text. H stays listed, unlike in Popup, which
    // derives it from the font.
    SetHidden(*this, ui::kPropW, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropH, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, ui::kPropText, kPropLeftAnchor, kPropFont});
    AddCommonCommands();
    Events() = {{"onselect", 40027}};
}

void Selector::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Selector::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Selector::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
