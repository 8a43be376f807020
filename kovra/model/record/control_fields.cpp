#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/control_fields.h"

#include <qencompiler/records.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/palm/control.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_ids.h"

namespace record {

void WriteControlFields(const PALM::Control& obj, const ControlFields& f, ControlRecord& rec) {
    rec.kind = f.kind;
    // The model keeps form coordinates; the record keeps positions relative to the form.
    rec.x = ui::GetParentRelativeCoord(&obj, ui::kPropX);
    rec.y = ui::GetParentRelativeCoord(&obj, ui::kPropY);
    obj.ResizeToControlRecord(rec);
    if (f.typeName) {
        rec.typeName = f.typeName;
        rec.id = IntOf(obj, ui::kPropId);
        rec.name = TextOf(obj, ui::kPropName);
    }
    if (f.size) {
        rec.width = IntOf(obj, ui::kPropW);
        rec.height = IntOf(obj, ui::kPropH);
    }
    if (f.text) rec.text = TextOf(obj, ui::kPropText);
    if (f.font) rec.font = IntOf(obj, PALM::kPropFont);
    if (f.leftAnchor) rec.leftAnchor = FlagOf(obj, PALM::kPropLeftAnchor);
    if (f.graphic) {
        rec.graphic = FlagOf(obj, PALM::kPropGraphic);
        rec.normalBitmapId = IntOf(obj, PALM::kPropNormalBitmap);
        rec.selectedBitmapId = IntOf(obj, PALM::kPropSelectedBitmap);
    }
    if (f.group) rec.group = IntOf(obj, PALM::kPropGroup);
    if (f.frame) rec.frame = IntOf(obj, PALM::kPropFrame);
    if (f.range) {
        rec.minimum = IntOf(obj, PALM::kPropMin);
        rec.maximum = IntOf(obj, PALM::kPropMax);
        rec.pageSize = IntOf(obj, PALM::kPropPage);
    }
}

void ReadControlFields(PALM::Control& obj, const ControlFields& f, const ControlRecord& rec) {
    // The name first, so that a refused id is logged under the object's own name.
    if (f.typeName) {
        PutText(obj, ui::kPropName, rec.name);
        AdoptRecordId(obj, rec.id);
    }
    ui::SetParentRelativeCoord(&obj, ui::kPropX, rec.x);
    ui::SetParentRelativeCoord(&obj, ui::kPropY, rec.y);
    obj.ResizeFromControlRecord(rec);
    if (f.size) {
        PutInt(obj, ui::kPropW, rec.width);
        PutInt(obj, ui::kPropH, rec.height);
    }
    if (f.text) PutText(obj, ui::kPropText, rec.text);
    if (f.font) PutInt(obj, PALM::kPropFont, rec.font);
    if (f.leftAnchor) PutFlag(obj, PALM::kPropLeftAnchor, rec.leftAnchor);
    if (f.graphic) {
        PutFlag(obj, PALM::kPropGraphic, rec.graphic);
        PutInt(obj, PALM::kPropNormalBitmap, rec.normalBitmapId);
        PutInt(obj, PALM::kPropSelectedBitmap, rec.selectedBitmapId);
    }
    if (f.group) PutInt(obj, PALM::kPropGroup, rec.group);
    if (f.frame) PutInt(obj, PALM::kPropFrame, rec.frame);
    if (f.range) {
        PutInt(obj, PALM::kPropMin, rec.minimum);
        PutInt(obj, PALM::kPropMax, rec.maximum);
        PutInt(obj, PALM::kPropPage, rec.pageSize);
    }
}

}  // namespace record
