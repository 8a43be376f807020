#include "kovra/model/palm/label.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Label::Label() : Control(IdRange::kControl, 5, "UILabel") {
    AddNameAndText("label", true);
    AddFont();
    SetHidden(*this, ui::kPropW, true);
    SetHidden(*this, ui::kPropH, true);
    // A new label is as large as its default text in the Standard font; the drawing keeps the
    // size following the text afterwards.
    SetInt(ui::kPropH, LineHeightOf(0));
    SetInt(ui::kPropW, ide::MeasureText(GetProp(ui::kPropText).GetString(), 0));
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, ui::kPropText, kPropFont});
    AddCommonCommands();
}

void Label::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Label::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Label::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
