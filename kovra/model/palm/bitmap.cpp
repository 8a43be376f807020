#include "kovra/model/palm/bitmap.h"

#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Bitmap::Bitmap() : Control(IdRange::kControl, 24, "UIFBitmap") {
    AddNameAndText("bitmap", false);
    AddProp(kPropBitmap, ui::prop(0), ui::kAttrDropDown);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropXResize, ui::kPropYResize}, {ui::kPropName, kPropBitmap});
    AddCommonCommands();
}

int Bitmap::Refresh() {
    const int before = GetProp(kPropBitmap).GetInt();
    ui::RebuildBitmapChoices(*this, kPropBitmap);
    // A resource that went away resets Bitmap to "(None)"; the picture it showed goes with it.
    if (GetProp(kPropBitmap).GetInt() != before) image_.Release();
    RefreshForm();
    return 1;
}

bool Bitmap::Validate(int id, ui::Variant value, std::string* message) {
    if (id == kPropBitmap) {
        image_.Release();
        return true;
    }
    // The name becomes a symbol of the source like every other control's, so it follows the
    // same identifier rule.
    return ui::Defined::Validate(id, std::move(value), message);
}

void Bitmap::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Bitmap::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Bitmap::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
