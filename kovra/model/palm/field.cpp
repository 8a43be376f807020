/*
 * Sets up a text field and derives its height from its font and row count. The constructor ends
 * with Refresh, which shows or hides the multiline properties, sets the height and refreshes the
 * form. Validate checks Max chars itself and leaves the other properties to the base class.
 */
#include "kovra/model/palm/field.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Field::Field() : Control(IdRange::kControl, 9, "UIField") {
    AddNameAndText("field", true);
    // Text still exists and holds the default name, but it is hidden and left out of the
    // categories below.
    SetHidden(*this, ui::kPropText, true);
    AddFont();
    AddProp(kPropLeftAligned, ui::prop(true), 0);
    AddProp(kPropMaxChars, ui::prop(128), 0);
    AddProp(kPropEditable, ui::prop(true), 0);
    AddProp(kPropUnderline, ui::prop(true), 0);
    AddProp(kPropMultiline, ui::prop(false), 0);
    AddProp(kPropAutoShift, ui::prop(true), 0);
    AddProp(kPropScrollBar, ui::prop(false), 0);
    AddProp(kPropNumeric, ui::prop(false), 0);
    AddProp(kPropLines, ui::prop(1), ui::kAttrHidden);
    AddProp(kPropDynamicLength, ui::prop(false), ui::kAttrHidden);
    SetHidden(*this, ui::kPropH, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, kPropFont, kPropLeftAligned, kPropMaxChars, kPropEditable, kPropAutoShift,
                   kPropScrollBar, kPropNumeric, kPropDynamicLength, kPropUnderline, kPropMultiline, kPropLines});
    AddCommonCommands();
    Events() = {{"onchange", 40011}, {"onhchange", 40012}};
    // Runs last because it reads Font, Multiline and Lines, which must exist by then. The class
    // name is spelled out since a virtual call from a constructor would not reach a derived class.
    Field::Refresh();
}

int Field::Refresh() {
    ui::SetFontChoices(GetProp(kPropFont));
    const int h = FontLineHeight();
    const bool multiline = GetProp(kPropMultiline).GetBool();
    SetHidden(*this, kPropDynamicLength, !multiline);
    SetHidden(*this, kPropLines, !multiline);
    const int rows = multiline ? GetProp(kPropLines).GetInt() : 1;
    SetInt(ui::kPropH, RowsHeight(rows, h, 1));
    RefreshForm();
    return 1;
}

bool Field::Validate(int id, ui::Variant value, std::string* message) {
    if (message) message->clear();
    if (id == kPropMaxChars) {
        // A value that is no integer is refused like one out of range. 65534 passes and 65535 does
        // not; -1 turns into 4294967295 and fails too.
        const auto v = VariantToInt(value);
        // Compared as unsigned, so a negative count is refused with the too-large ones.
        if (!v || static_cast<unsigned>(*v) > static_cast<unsigned>(kMaxCharsLimit)) {
            // 65534 is the largest count taken; the refusal's text names 65535 all the same,
            // word for word as users have always read it.
            if (message) *message = "Expected value range between 0 and 65535";
            return false;
        }
        return true;
    }
    return ui::Defined::Validate(id, std::move(value), message);
}

void Field::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Field::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Field::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
