/*
 * Turns designer objects into the text of a clipboard container and turns such text back into
 * objects that can join a form or a menu bar. Copying only reads the model, while pasting takes
 * ownership of the container: it empties it, checks each child, and either hands the child to its
 * new parent or discards it. An object read from text already holds an id, so whatever is not
 * pasted has to go through DiscardTree, which gives that id back before the object is deleted.
 */
#include "kovra/designers/form/clipboard_text.h"

#include <algorithm>

#include "kovra/designers/form/designer_editing.h"
#include "kovra/model/core/clipbrd_item.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/xml_form.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/project/services/ide_notify.h"

namespace designers {
namespace {

constexpr int kClipboardTypeCode = 101;
// Coordinates a pasted control may carry; anything farther lies nowhere near a 160 x 160 form.
constexpr int kMaxCoordinate = 1000;

// Both ends are inclusive, so with a range of -1000 to 1000 the value -1000 passes and 1001 fails.
// The type is checked first because GetInt is meant for an integer property only.
bool IntProp(const ui::Defined& object, int id, int lo, int hi) {
    if (!object.HasProp(id) || object.GetProp(id).Type() != ui::kTypeInt) return false;
    const int v = object.GetProp(id).GetInt();
    return v >= lo && v <= hi;
}

bool ValidName(ui::Defined& object, const std::string& name) {
    try {
        return object.Validate(ui::kPropName, ui::Variant(name), nullptr);
    } catch (const std::exception&) {
        // A validation that throws counts as a refused name, so one bad object in the text cannot
        // break off a whole paste.
        return false;
    }
}

bool ValidName(ui::Defined& object) {
    // An object without a name property has nothing to validate and passes.
    if (!object.HasProp(ui::kPropName)) return true;
    try {
        return ValidName(object, object.GetProp(ui::kPropName).GetString());
    } catch (const std::exception&) {
        return false;
    }
}

// The top of the tree the object is in: the project's resource root for a form of the project.
const ui::Defined& RootOf(const ui::Defined& object) {
    const ui::Defined* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

// The name the control was copied with, when it is a good one and free in the form's project.
void TakeBackCopiedName(ui::Defined& control, const ui::WrittenNames& names, const ui::Defined& form) {
    // The names are keyed by object address, so this works only with the very objects that were
    // read together with that map.
    const auto written = names.find(&control);
    if (written == names.end() || written->second == control.Name()) return;
    // The search runs from the top of the form's tree, so a name used on another form of the
    // project also counts as taken.
    if (!ValidName(control, written->second) || RootOf(form).FindIdByName(written->second, nullptr)) return;
    control.SetString(ui::kPropName, written->second);
}

int IdOf(const ui::Defined& object) {
    try {
        return object.HasId() && object.GetProp(ui::kPropId).Type() == ui::kTypeInt ? object.Id() : 0;
    } catch (const std::exception&) {
        // 0 stands for "no usable id", and DiscardTree releases nothing for it.
        return 0;
    }
}

// Takes the children out of the container, in order.
std::vector<std::unique_ptr<ui::Defined>> TakeChildren(ui::Defined& container) {
    // The children are collected before the caller handles them, so it can move or delete each one
    // without walking a list that shrinks under it.
    std::vector<std::unique_ptr<ui::Defined>> children;
    while (!container.Children().empty()) children.push_back(container.DetachChild(container.Children().front().get()));
    return children;
}

}  // namespace

std::string CopyText(const std::vector<const ui::Defined*>& objects) {
    auto container = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(kClipboardTypeCode));
    if (!container) return {};
    std::string text = container->ToXml();
    // The container was made only for its own XML; its id is given back at once, so that copying
    // uses up no ids.
    DiscardTree(std::move(container), {});
    // The children are written inside the container's element; the model is left as it is.
    std::string children;
    for (const ui::Defined* object : objects)
        if (object) children += object->ToXml();
    // The last closing tag is the container's own, so the children's text goes in just before it,
    // after anything the container wrote itself.
    const auto close = text.rfind("</Defined>");
    if (close == std::string::npos) return {};
    text.insert(close, children);
    return text;
}

bool HoldsObjectText(const std::string& text) { return text.find("<Defined") != std::string::npos; }

std::unique_ptr<ui::Defined> ReadClipboardContainer(const std::string& text, ui::WrittenNames* names) {
    if (!HoldsObjectText(text)) return nullptr;
    std::unique_ptr<ui::Defined> root = ui::CreateFromXml(text, names);
    // A tree with another kind of root is discarded whole, its ids included.
    if (root && !dynamic_cast<ui::ClipbrdItem*>(root.get())) {
        DiscardTree(std::move(root), {});
        return nullptr;
    }
    return root;
}

void DiscardTree(std::unique_ptr<ui::Defined> object, const ObjectResolver& resolve) {
    if (!object) return;
    // Children are detached and discarded first, so each one's id is handled before its parent is
    // deleted.
    for (auto& child : TakeChildren(*object)) DiscardTree(std::move(child), resolve);
    const int id = IdOf(*object);
    // Without a resolver no holder is known and the id is released. With one, an id read as 12
    // while another object of the project is found under 12 stays taken.
    const ui::Defined* holder = resolve ? resolve(id) : nullptr;
    if (id != 0 && (!holder || holder == object.get())) ui::ReleaseId(id);
}

bool IsPastableControl(const ui::Defined& object) {
    if (!dynamic_cast<const ui::PalmControlConvertable*>(&object) || !dynamic_cast<const ui::IDrawable*>(&object))
        return false;
    // A control with children is refused, because only the top object's rectangle and name are
    // checked here.
    if (!object.Children().empty()) return false;
    return IntProp(object, ui::kPropX, -kMaxCoordinate, kMaxCoordinate) &&
           IntProp(object, ui::kPropY, -kMaxCoordinate, kMaxCoordinate) &&
           IntProp(object, ui::kPropW, 0, kMaxCoordinate) && IntProp(object, ui::kPropH, 0, kMaxCoordinate) &&
           ValidName(const_cast<ui::Defined&>(object));
}

std::vector<int> PasteControls(std::unique_ptr<ui::Defined> container, ui::Defined& form,
                               const ObjectResolver& resolve, const ui::WrittenNames& names) {
    std::vector<int> pasted;
    if (!container) return pasted;
    for (auto& child : TakeChildren(*container)) {
        if (!IsPastableControl(*child)) {
            DiscardTree(std::move(child), resolve);
            continue;
        }
        // Each control joins the form before the next one is placed, so two copies with the same
        // coordinates do not end up on one point.
        const ui::Point p = FreePastePoint(child->GetProp(ui::kPropX).GetInt(), child->GetProp(ui::kPropY).GetInt(), form);
        child->SetInt(ui::kPropX, p.x);
        child->SetInt(ui::kPropY, p.y);
        TakeBackCopiedName(*child, names, form);
        // The id is read before the move, since child is null once the form owns the control.
        const int id = IdOf(*child);
        form.AddChild(std::move(child), true);
        pasted.push_back(id);
        ide::NotifyObjectAdded(id);
    }
    // Only the emptied container is left, so this gives back just its own id.
    DiscardTree(std::move(container), resolve);
    return pasted;
}

// An empty container passes too, as all_of is true for no elements.
bool HoldsOnlyMenuObjects(const ui::Defined& container) {
    return std::all_of(container.Children().begin(), container.Children().end(), [](const auto& child) {
        return dynamic_cast<const ui::Menu*>(child.get()) || dynamic_cast<const ui::MenuItem*>(child.get());
    });
}

namespace {

// Only two levels are accepted: a menu and items that have no children of their own. A menu
// without items passes.
bool IsMenuWithItems(const ui::Defined& object) {
    if (!dynamic_cast<const ui::Menu*>(&object)) return false;
    return std::all_of(object.Children().begin(), object.Children().end(), [](const auto& item) {
        return dynamic_cast<const ui::MenuItem*>(item.get()) && item->Children().empty();
    });
}

}  // namespace

std::vector<int> PasteMenuObjects(std::unique_ptr<ui::Defined> container, ui::Defined& menuBar,
                                  const ObjectResolver& resolve) {
    std::vector<int> pasted;
    if (!container) return pasted;
    for (auto& child : TakeChildren(*container)) {
        ui::Defined* target = nullptr;
        if (IsMenuWithItems(*child) && ValidName(*child)) {
            target = &menuBar;
        } else if (dynamic_cast<ui::MenuItem*>(child.get()) && child->Children().empty() && ValidName(*child)) {
            // The bar is searched again for each loose item, so an item can land in a menu pasted
            // just before it. In a bar without a menu the item is discarded.
            const auto menu = std::find_if(menuBar.Children().begin(), menuBar.Children().end(),
                                           [](const auto& c) { return dynamic_cast<ui::Menu*>(c.get()) != nullptr; });
            if (menu != menuBar.Children().end()) target = menu->get();
        }
        if (!target) {
            DiscardTree(std::move(child), resolve);
            continue;
        }
        const int id = IdOf(*child);
        target->AddChild(std::move(child), true);
        pasted.push_back(id);
        ide::NotifyObjectAdded(id);
    }
    DiscardTree(std::move(container), resolve);
    return pasted;
}

}  // namespace designers
