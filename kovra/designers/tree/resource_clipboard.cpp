/*
 * Turns model objects into clipboard text and picks out of a read container what a folder may
 * take. Copying moves the objects themselves into a temporary container for ToXml and then back,
 * so the model is altered while ClipboardTextOf runs. Taking passes each child through IsSound,
 * which compares it with ExpectedProps. Both paths end in ReleaseSubtreeIds, which gives back the
 * ids of what is discarded.
 */
#include "kovra/designers/tree/resource_clipboard.h"

#include <map>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"

namespace designers {
namespace {

constexpr int kClipboardContainerType = 101;

// The property ids and types each pastable kind has, and only those.
std::map<int, int> ExpectedProps(const ui::Defined& object) {
    if (dynamic_cast<const ui::ResString*>(&object))
        return {{ui::kPropName, ui::kTypeString}, {ui::kPropText, ui::kTypeString}, {ui::kPropId, ui::kTypeInt}};
    if (dynamic_cast<const ui::ResBitmap*>(&object)) {
        std::map<int, int> props{{ui::kPropName, ui::kTypeString},
                                 {ui::ResBitmap::kPropResource, ui::kTypeString},
                                 {ui::kPropId, ui::kTypeInt}};
        for (int i = 0; i < ui::ResBitmap::kImageCount; ++i) props[ui::ResBitmap::kPropFirstImage + i] = ui::kTypeString;
        return props;
    }
    return {};
}

ui::Variant ValueOf(const ui::prop& p) {
    switch (p.Type()) {
        case ui::kTypeString: return ui::Variant(p.GetString());
        case ui::kTypeInt: return ui::Variant(p.GetInt());
        case ui::kTypeBool: return ui::Variant(p.GetBool());
        default: return {};
    }
}

// Equal counts together with every id being expected rule out both missing and extra properties: a
// string resource with a fourth property fails on the count, one with a foreign id on the lookup.
// A kind ExpectedProps does not know yields an empty map and is refused.
bool IsSound(ui::Defined& object, const ui::Defined& folder) {
    if (!IsResourceListOf(&object, &folder) || !object.HasId() || !object.Children().empty()) return false;
    const std::map<int, int> expected = ExpectedProps(object);
    if (expected.empty() || object.Props().size() != expected.size()) return false;
    for (const auto& [id, p] : object.Props()) {
        const auto it = expected.find(id);
        if (it == expected.end() || p.Type() != it->second) return false;
        if (!object.Validate(id, ValueOf(p), nullptr)) return false;
    }
    return object.Id() >= ui::kFirstControlId && object.Id() <= ui::kLastControlId;
}

void ReleaseSubtreeIds(const ui::Defined& object) {
    for (const auto& child : object.Children()) ReleaseSubtreeIds(*child);
    if (!object.HasId()) return;
    int id = 0;
    try {
        id = object.Id();
    } catch (const std::exception&) {
        // An object whose id cannot be read has nothing to give back; its children were already
        // handled above.
        return;
    }
    CDevStudio* studio = ide::GetStudio();
    // A read object can carry the id of an object still in the project. Releasing that id would
    // let the pool hand it out a second time.
    if (id != 0 && !(studio && studio->GetPtr(id))) ui::ReleaseId(id);
}

}  // namespace

std::string ClipboardTextOf(const std::vector<ui::Defined*>& objects) {
    auto container = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(kClipboardContainerType));
    if (!container) return {};
    struct Place {
        ui::Defined* parent;
        long position;
    };
    std::vector<Place> places;
    for (ui::Defined* object : objects) {
        ui::Defined* parent = object->Parent();
        // The position is the index at the moment of detaching, after earlier objects have left.
        // An object without a parent is not detached and stays out of the text.
        long position = -1;
        std::unique_ptr<ui::Defined> owned;
        if (parent) {
            auto& siblings = parent->Children();
            for (size_t i = 0; i < siblings.size(); ++i)
                if (siblings[i].get() == object) position = static_cast<long>(i);
            owned = parent->DetachChild(object);
        }
        places.push_back({parent, position});
        if (owned) container->AddChild(std::move(owned), true);
    }
    const std::string text = container->ToXml();
    // Everything goes back where it was, in reverse so the positions hold.
    auto& held = container->Children();
    // Copying A and B from A, B, C records position 0 for both, as B has moved up by then. Putting
    // B back at 0 and then A at 0 gives A, B, C again; the forward order would give B, A, C.
    for (size_t i = places.size(); i-- > 0;) {
        if (!places[i].parent) continue;
        auto it = std::find_if(held.begin(), held.end(), [&](const auto& c) { return c.get() == objects[i]; });
        if (it == held.end()) continue;
        std::unique_ptr<ui::Defined> owned = std::move(*it);
        held.erase(it);
        auto& siblings = places[i].parent->Children();
        const long at = std::min<long>(places[i].position, static_cast<long>(siblings.size()));
        // The object goes straight into the child list, so its parent is set by hand.
        owned->SetParent(places[i].parent);
        siblings.insert(siblings.begin() + at, std::move(owned));
    }
    ReleaseSubtreeIds(*container);
    return text;
}

std::vector<std::unique_ptr<ui::Defined>> TakePastableResources(ui::Defined& container, const ui::Defined& folder) {
    std::vector<std::unique_ptr<ui::Defined>> taken;
    auto& children = container.Children();
    while (!children.empty()) {
        // Detaching the first child each time shortens the list until the loop ends, and keeps the
        // accepted objects in their order.
        std::unique_ptr<ui::Defined> child = container.DetachChild(children.front().get());
        if (IsSound(*child, folder)) {
            taken.push_back(std::move(child));
        } else {
            ReleaseSubtreeIds(*child);
        }
    }
    ReleaseSubtreeIds(container);
    return taken;
}

}  // namespace designers
