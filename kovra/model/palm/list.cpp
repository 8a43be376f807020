#include "kovra/model/palm/list.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

List::List() : Control(IdRange::kControl, 11, "UIList") {
    AddNameAndText("list", false);
    AddFont();
    AddProp(kPropVisible, ui::prop(4), 0);
    AddProp(kPropTriggerPopup, ui::prop(0), ui::kAttrDropDown | ui::kAttr80);
    SetHidden(*this, ui::kPropH, true);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, kPropFont, kPropVisible, kPropTriggerPopup});
    AddCommonCommands();
    Events() = {{"onselect", 40019}};
}

int List::VisibleHeight() const { return RowsHeight(GetProp(kPropVisible).GetInt(), FontLineHeight()); }

int List::Refresh() {
    // Only the popups of the list's own form can trigger it; a list held anywhere else (the
    // clipboard's container, say) offers "(None)" alone.
    ui::RebuildIdChoices(*this, kPropTriggerPopup, dynamic_cast<const Form*>(Parent()), ui::IsA<Popup>);
    SetInt(ui::kPropH, VisibleHeight());
    RefreshForm();
    return 1;
}

ui::Rect List::GetRect() const {
    const int h = VisibleHeight();
    // The height property is derived state; reading the rectangle keeps it in step.
    const_cast<List*>(this)->SetInt(ui::kPropH, h);
    const int x = GetProp(ui::kPropX).GetInt();
    const int y = GetProp(ui::kPropY).GetInt();
    return {x, y, ui::SaturatingAdd(x, GetProp(ui::kPropW).GetInt()), RowsHeight(1, y, h)};  // y + h, held within int
}

void List::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void List::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void List::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
