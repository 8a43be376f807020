/*
 * Sets up the indicator with a fixed name and only its position and resize properties on show;
 * drawing and record work go to shared functions.
 */
#include "kovra/model/palm/graffiti.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Graffiti::Graffiti() : Control(IdRange::kFile, 17, "") {
    AddProp(ui::kPropName, ui::prop("graffiti"), ui::kAttrHidden);
    SetHidden(*this, ui::kPropW, true);
    SetHidden(*this, ui::kPropH, true);
    // The empty second list means that no Attributes category is made.
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropXResize, ui::kPropYResize}, {});
    AddCommonCommands();
}

void Graffiti::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Graffiti::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Graffiti::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
