/*
 * Turns an object's properties into grid rows and row texts back into property values, and matches
 * its events with the handlers in its source file. Reading goes through RowOf, which BuildGroups
 * calls for each category's properties. Writing goes through CheckRowText first, so a refused text
 * leaves the object as it was. Both directions treat X and Y of a drawable as relative to the
 * parent and must stay in step.
 */
#include "kovra/designers/inspector/inspected_object.h"

#include <algorithm>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/text_case.h"

namespace designers {
namespace {

bool IsPosition(const ui::Defined& object, int propId) {
    return (propId == ui::kPropX || propId == ui::kPropY) && dynamic_cast<const ui::IDrawable*>(&object);
}

}  // namespace

// Gives no row when the object lacks the property or when its kind has no row form. The spec is
// built from a copy, and a position's stored value is then replaced by the parent-relative one.
std::optional<RowSpec> RowOf(ui::Defined& object, int propId) {
    if (!object.HasProp(propId)) return std::nullopt;
    ui::prop copy(object.GetProp(propId));
    RowSpec row = MakeRowSpec(copy);
    if (row.kind == RowKind::None) return std::nullopt;
    if (IsPosition(object, propId) && copy.Type() == ui::kTypeInt)
        row.value = std::to_string(ui::GetParentRelativeCoord(&object, propId));
    return row;
}

std::vector<GroupSpec> BuildGroups(ui::Defined& object) {
    std::vector<GroupSpec> groups;
    int index = 0;
    for (const ui::Category& category : object.Categories()) {
        // The index counts categories even when they yield no rows, and such groups are kept. The
        // bar builds its row names from it: the third category has index 2 and becomes
        // "group10002".
        GroupSpec group{category.name, index++, {}};
        for (int id : category.propIds)
            if (auto row = RowOf(object, id)) group.rows.push_back(std::move(*row));
        groups.push_back(std::move(group));
    }
    return groups;
}

// The checks run from cheap to wide: the property exists, the text converts to a value, the object
// accepts the value, and a Name is free. Here written means that the value could be stored.
RowWrite CheckRowText(ui::Defined& object, int propId, const std::string& text) {
    if (!object.HasProp(propId)) return {false, {}};
    const ui::prop& current = object.GetProp(propId);
    std::optional<ui::prop> value = ValueFromRowText(current, text);
    if (!value) return {false, WhyNoValue(current, text)};
    std::string message;
    if (!object.Validate(propId, VariantOf(*value), &message)) return {false, message};
    // The object's own id goes along so that its present name does not count as taken.
    if (propId == ui::kPropName && object.HasId() && ide::ResourceView::IsNameUsed(text, object.Id())) {
        return {false, "Name " + text + " is already in use"};
    }
    return {true, {}};
}

RowWrite WriteRowText(ui::Defined& object, int propId, const std::string& text) {
    RowWrite checked = CheckRowText(object, propId, text);
    if (!checked.written) return checked;
    // The same conversion succeeded in the check above and nothing has changed since, so the value
    // is present.
    std::optional<ui::prop> value = ValueFromRowText(object.GetProp(propId), text);
    if (IsPosition(object, propId) && value->Type() == ui::kTypeInt) {
        ui::SetParentRelativeCoord(&object, propId, value->GetInt());
    } else {
        ui::prop& stored = object.GetProp(propId);
        switch (value->Type()) {
            case ui::kTypeString: stored.SetString(value->GetString()); break;
            case ui::kTypeInt: stored.SetInt(value->GetInt()); break;
            case ui::kTypeBool: stored.SetBool(value->GetBool()); break;
            default: break;
        }
    }
    return {true, {}};
}

// The nearest object with a Source property decides: if its file is not in the folder, the search
// ends there and does not go on to parents further up.
const ui::Defined* FindObjectSourceFile(const ui::Defined& object, const ui::Defined* sourceFolder) {
    for (const ui::Defined* o = &object; o; o = o->Parent()) {
        if (!o->HasProp(PALM::kPropSource)) continue;
        if (!sourceFolder) return nullptr;
        const std::string wanted = o->GetProp(PALM::kPropSource).ToString();
        for (const auto& file : sourceFolder->Children())
            if (EqualsNoCase(file->Name(), wanted)) return file.get();
        return nullptr;
    }
    return nullptr;
}

bool MatchEventHandler(const ui::Defined* file, ui::Symbol& symbol) {
    const ui::Symbol* found = file ? ui::FindSymbol(*file, symbol.Qualifier(), symbol.SymbolName(), symbol.Kind()) : nullptr;
    if (!found) return false;
    ui::Symbol matched(found->Qualifier(), found->SymbolName(), found->Kind(), found->Line(), symbol.File());
    matched.SetOwnerId(symbol.OwnerId());
    matched.SetHandlerFlag(1);
    symbol = std::move(matched);
    return true;
}

EventGroupSpec BuildEventGroup(ui::Defined& object, const ui::Defined* sourceFolder) {
    EventGroupSpec group;
    const auto* programmable = dynamic_cast<const ui::Programmable*>(&object);
    if (!programmable) return group;
    const ui::Defined* file = FindObjectSourceFile(object, sourceFolder);
    if (!file) return group;
    group.present = true;
    group.caption = "Event Handlers";
    if (programmable->Events().empty() && programmable->MoreEvents().empty()) group.caption += " (none)";
    std::string sourceText;
    // The same walk as in FindObjectSourceFile, so this is the text that named the file found
    // above.
    for (const ui::Defined* o = &object; o; o = o->Parent())
        if (o->HasProp(PALM::kPropSource)) {
            sourceText = o->GetProp(PALM::kPropSource).ToString();
            break;
        }
    // The owner id lets UpdateEventRows look handlers up under the object's new name after a
    // rename; 0 stands for no id.
    const int ownerId = object.HasId() ? object.Id() : 0;
    for (const auto* list : {&programmable->Events(), &programmable->MoreEvents()}) {
        for (const ui::EventInfo& event : *list) {
            ui::Symbol symbol(object.Name(), event.name, ui::kSymbolEventHandler, 0, sourceText);
            symbol.SetOwnerId(ownerId);
            // The result is not needed: an event without a handler gets its row too.
            MatchEventHandler(file, symbol);
            group.rows.push_back({std::move(symbol), event.descriptionId > 0 ? res::LoadString(event.descriptionId) : ""});
        }
    }
    return group;
}

}  // namespace designers
