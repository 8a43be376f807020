/*
 * Sets up a scroll bar with a starting range of 0 to 100 and a page of 20. It overrides no
 * Refresh, since none of its own properties is derived from another.
 */
#include "kovra/model/palm/scroll.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Scroll::Scroll() : Control(IdRange::kControl, 37, "UIScroll") {
    AddNameAndText("scroll", false);
    AddProp(kPropMin, ui::prop(0), 0);
    AddProp(kPropMax, ui::prop(100), 0);
    AddProp(kPropPage, ui::prop(20), 0);
    // W is hidden and left out of the categories, as the bar keeps its 7 pixel width; H stays
    // listed.
    SetHidden(*this, ui::kPropW, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropH, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, kPropMin, kPropMax, kPropPage});
    AddCommonCommands();
    Events() = {{"onmove", 40025}, {"ondone", 40026}};
}

void Scroll::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Scroll::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Scroll::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
