/*
 * Sets up a popup trigger whose height is recomputed from its font at each refresh, while drawing
 * and record conversion are handed to routines shared with the other Palm controls.
 */
#include "kovra/model/palm/popup.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Popup::Popup() : Control(IdRange::kControl, 12, "UIPopup") {
    AddNameAndText("popup", true);
    AddFont();
    AddProp(kPropLeftAnchor, ui::prop(true), 0);
    SetHidden(*this, ui::kPropW, true);
    // H is hidden and left out of the categories below because Refresh overwrites it with the
    // font's line height.
    SetHidden(*this, ui::kPropH, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, ui::kPropText, kPropFont, kPropLeftAnchor});
    AddCommonCommands();
    Events() = {{"onselect", 40021}, {"onlistselect", 40022}};
}

int Popup::Refresh() {
    // Stored before RefreshForm, so that call already finds the new height.
    SetInt(ui::kPropH, FontLineHeight());
    RefreshForm();
    return 1;
}

void Popup::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Popup::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Popup::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
