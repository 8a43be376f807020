#include "kovra/model/record/control_fields.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include <qencompiler/records.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/geometry.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/palm/control.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_ids.h"

namespace record {

namespace {

// The fields every control has: its form coordinates (made relative below) and resize modes.
constexpr std::pair<int, int ControlRecord::*> kPlacement[] = {
    {ui::kPropX, &ControlRecord::x},
    {ui::kPropY, &ControlRecord::y},
    {ui::kPropXResize, &ControlRecord::horizontalResize},
    {ui::kPropYResize, &ControlRecord::verticalResize},
};

// The parent's coordinate, taken as ui::GetParentRelativeCoord takes it: 0 without a parent or
// without the property.
int ParentCoord(const ui::Defined& obj, int id) {
    const ui::Defined* parent = obj.Parent();
    if (!parent) return 0;
    const auto found = parent->Props().find(id);
    return found == parent->Props().end() ? 0 : found->second.GetInt();
}

// The shared fields of a kind, each with the property that fills it.
std::vector<FieldOfProp> SharedFields(const ControlFields& f) {
    std::vector<FieldOfProp> out;
    auto number = [&out](int prop, FieldAs as, int ControlRecord::*field) {
        out.push_back({prop, as, field, nullptr});
    };
    auto text = [&out](int prop, std::string ControlRecord::*field) {
        out.push_back({prop, FieldAs::Text, nullptr, field});
    };
    for (const auto& [prop, field] : kPlacement) number(prop, FieldAs::Exact, field);
    if (f.typeName) {
        number(ui::kPropId, FieldAs::Int, &ControlRecord::id);
        text(ui::kPropName, &ControlRecord::name);
    }
    if (f.size) {
        number(ui::kPropW, FieldAs::Int, &ControlRecord::width);
        number(ui::kPropH, FieldAs::Int, &ControlRecord::height);
    }
    if (f.text) text(ui::kPropText, &ControlRecord::text);
    if (f.font) number(PALM::kPropFont, FieldAs::Int, &ControlRecord::font);
    if (f.leftAnchor) number(PALM::kPropLeftAnchor, FieldAs::Flag, &ControlRecord::leftAnchor);
    if (f.graphic) {
        number(PALM::kPropGraphic, FieldAs::Flag, &ControlRecord::graphic);
        number(PALM::kPropNormalBitmap, FieldAs::Int, &ControlRecord::normalBitmapId);
        number(PALM::kPropSelectedBitmap, FieldAs::Int, &ControlRecord::selectedBitmapId);
    }
    if (f.group) number(PALM::kPropGroup, FieldAs::Int, &ControlRecord::group);
    if (f.frame) number(PALM::kPropFrame, FieldAs::Int, &ControlRecord::frame);
    if (f.range) {
        number(PALM::kPropMin, FieldAs::Int, &ControlRecord::minimum);
        number(PALM::kPropMax, FieldAs::Int, &ControlRecord::maximum);
        number(PALM::kPropPage, FieldAs::Int, &ControlRecord::pageSize);
    }
    return out;
}

// The value a field has when its property is absent: what IntOf, FlagOf and TextOf give then.
void Clear(const FieldOfProp& field, ControlRecord& rec) {
    if (field.text) (rec.*field.text).clear();
    else rec.*field.number = field.as == FieldAs::NotFlag ? 1 : 0;
}

void Fill(const FieldOfProp& field, const ui::prop& p, ControlRecord& rec) {
    switch (field.as) {
    case FieldAs::Exact: rec.*field.number = p.GetInt(); break;
    case FieldAs::Int: rec.*field.number = IntOf(p); break;
    case FieldAs::Flag: rec.*field.number = FlagOf(p); break;
    case FieldAs::NotFlag: rec.*field.number = FlagOf(p) ? 0 : 1; break;
    case FieldAs::Text: rec.*field.text = TextOf(p); break;
    }
}

}  // namespace

ControlLayout::ControlLayout(const ControlFields& fields, std::initializer_list<FieldOfProp> extra)
    : fields_(fields), byProp_(SharedFields(fields)) {
    byProp_.insert(byProp_.end(), extra.begin(), extra.end());
    std::stable_sort(byProp_.begin(), byProp_.end(),
                     [](const FieldOfProp& a, const FieldOfProp& b) { return a.prop < b.prop; });
    // Each property fills one field: a kind that listed one twice would lose a field silently.
    const auto twice = std::adjacent_find(byProp_.begin(), byProp_.end(),
                                          [](const FieldOfProp& a, const FieldOfProp& b) { return a.prop == b.prop; });
    if (twice != byProp_.end())
        throw std::logic_error("control layout names property " + std::to_string(twice->prop) + " twice");
}

void WriteControlFields(const PALM::Control& obj, const ControlLayout& layout, ControlRecord& rec) {
    const ControlFields& f = layout.Fields();
    rec.kind = f.kind;
    if (f.typeName) rec.typeName = f.typeName;
    // Each field's property is searched by id: a walk along the property tree would chase a
    // pointer per property, scattered over the heap.
    const auto& props = obj.Props();
    std::size_t placed = 0;
    for (const FieldOfProp& field : layout.ByProp()) {
        const auto p = props.find(field.prop);
        const ui::prop* found = p != props.end() ? &p->second : nullptr;
        if (found) {
            Fill(field, *found, rec);
            if (field.as == FieldAs::Exact) ++placed;
        } else {
            Clear(field, rec);
        }
    }
    if (placed < std::size(kPlacement)) {
        // The model's own accessors raise the fault of the missing property.
        rec.x = ui::GetParentRelativeCoord(&obj, ui::kPropX);
        rec.y = ui::GetParentRelativeCoord(&obj, ui::kPropY);
        obj.ResizeToControlRecord(rec);
        return;
    }
    // The model keeps form coordinates; the record keeps positions relative to the form.
    rec.x = ui::SaturatingSub(rec.x, ParentCoord(obj, ui::kPropX));
    rec.y = ui::SaturatingSub(rec.y, ParentCoord(obj, ui::kPropY));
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
