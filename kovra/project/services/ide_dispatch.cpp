#include "kovra/project/services/ide_dispatch.h"

#include <algorithm>
#include <memory>
#include <string>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"

namespace {

constexpr int kTypeMenuItem = 17;
// How far a new control moves away from a sibling that sits exactly at its point.
constexpr int kDropShift = 5;

struct ActionType {
    int action;
    int typeCode;
};

constexpr ActionType kActionTypes[] = {
    {20004, 1},  {20005, 2},  {20006, 3},  {20007, 6},  {20008, 4},  {20009, 5},
    {20010, 9},  {20011, 8},  {20012, 7},  {20013, 12}, {20014, 20}, {20015, 10},
    {20016, 13}, {20017, 11}, {20019, 19}, {20020, 14}, {20021, 17},
};

int IdOf(const ui::Defined& object) {
    return CDevStudio::HasObjectId(&object) ? object.Id() : 0;
}

bool HasPoint(const ui::Defined& object) { return object.HasProp(ui::kPropX) && object.HasProp(ui::kPropY); }

// The point moved by 5 and 5 while another child of the parent sits exactly there.
ui::Point FreePoint(const ui::Defined& parent, ui::Point point) {
    auto taken = [&parent](const ui::Point& p) {
        return std::any_of(parent.Children().begin(), parent.Children().end(), [&p](const auto& child) {
            if (!HasPoint(*child)) return false;
            try {
                return child->GetProp(ui::kPropX).GetInt() == p.x && child->GetProp(ui::kPropY).GetInt() == p.y;
            } catch (const std::exception&) {
                return false;
            }
        });
    };
    // Each child blocks at most one point of the diagonal, so the search ends.
    for (std::size_t i = 0; i <= parent.Children().size() && taken(point); ++i) {
        point.x += kDropShift;
        point.y += kDropShift;
    }
    return point;
}

// Gives a deleted object's id back to the pool, unless another object of the project still
// holds it (damaged data can leave two objects with one id).
void ReleaseUnheld(CDevStudio& studio, int id) {
    if (id != 0 && !studio.GetPtr(id)) ui::ReleaseId(id);
}

template <class Kind>
bool Is(const ui::Defined& object) {
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

// Whether the parent can hold what the add action makes: controls and menu bars sit on forms,
// menus on menu bars, items on menus, resources in their own folders. An object anywhere else
// would take an undo step and then be dropped by the next save without a word.
bool CanHold(const ui::Defined& parent, int action) {
    if (action >= kActionAddLabel && action <= kActionAddGraffiti) return Is<PALM::Form>(parent);
    switch (action) {
        case kActionAddMenuBar: return Is<PALM::Form>(parent);
        case kActionAddMenu: return Is<ui::MenuBar>(parent);
        case kActionAddMenuItem:
        case kActionAddSeparator: return Is<ui::Menu>(parent);
        case kActionAddBitmapResource: return Is<ui::ResBitmaps>(parent);
        case kActionAddStringResource: return Is<ui::ResStrings>(parent);
        default: return false;
    }
}

// The parent an add action puts its new object under; null when there is none of that id or
// it cannot hold the new object.
ui::Defined* ParentFor(CDevStudio& studio, int action, int parentId) {
    ui::Defined* parent = studio.GetPtr(parentId);
    return parent && CanHold(*parent, action) ? parent : nullptr;
}

// Appends a new object to the parent and announces it; the new id.
int Attach(ui::Defined& parent, std::unique_ptr<ui::Defined> object) {
    const int id = IdOf(*object);
    parent.AddChild(std::move(object), true);
    ide::NotifyObjectAdded(id);
    return id;
}

// A form's record lists its menu bars apart from its controls, and a form read from it holds
// the bars first: a new bar goes after the form's other bars and before its controls, so that
// the form's order, and the trees that show it, stay the same across a save, an undo or a redo.
void KeepMenuBarsFirst(ui::Defined& form) {
    auto& children = form.Children();
    std::stable_partition(children.begin(), children.end(), [](const auto& child) { return Is<ui::MenuBar>(*child); });
}

int AddObject(CDevStudio& studio, int action, int parentId, int x, int y) {
    ui::Defined* parent = ParentFor(studio, action, parentId);
    if (!parent) return 0;
    auto object = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(ActionToTypeCode(action)));
    if (!object) return 0;
    ui::Point point{x, y};
    const bool placed = HasPoint(*object);
    if (placed) point = FreePoint(*parent, point);
    ui::Defined* added = parent->AddChild(std::move(object), true);
    if (Is<ui::MenuBar>(*added)) KeepMenuBarsFirst(*parent);
    if (auto* drawable = dynamic_cast<ui::IDrawable*>(added)) drawable->ResetRect();
    if (placed) {
        added->SetInt(ui::kPropX, point.x);
        added->SetInt(ui::kPropY, point.y);
    }
    const int id = IdOf(*added);
    ide::NotifyObjectAdded(id);
    if (action == kActionAddMenuBar) ide::Frame().RunCommand(ide::kCmdActivateMenuDesigner);
    return id;
}

int AddByClassName(CDevStudio& studio, int action, int parentId, const char* className) {
    ui::Defined* parent = ParentFor(studio, action, parentId);
    if (!parent) return 0;
    auto object = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(className));
    if (!object) return 0;
    return Attach(*parent, std::move(object));
}

int AddSeparator(CDevStudio& studio, int parentId) {
    ui::Defined* parent = ParentFor(studio, kActionAddSeparator, parentId);
    if (!parent) return 0;
    auto item = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(kTypeMenuItem));
    if (!item) return 0;
    item->SetString(ui::kPropText, "-");
    return Attach(*parent, std::move(item));
}

// A new item (or separator) goes into the item's menu directly before the item, and is announced
// like every other new object, which also records the undo step.
int InsertMenuItem(CDevStudio& studio, int itemId, bool separator) {
    ui::Defined* before = studio.GetPtr(itemId);
    ui::Defined* menu = before ? before->Parent() : nullptr;
    if (!menu || !dynamic_cast<ui::MenuItem*>(before)) return 0;
    auto item = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(kTypeMenuItem));
    if (!item) return 0;
    if (separator) {
        item->SetString(ui::kPropText, "-");
        item->GetProp(ui::kPropName).Attributes() |= ui::kAttrReadOnly;
    }
    const int id = IdOf(*item);
    ui::Defined* added = menu->AddChild(std::move(item), true);
    auto& siblings = menu->Children();
    const auto at = std::find_if(siblings.begin(), siblings.end(), [before](const auto& c) { return c.get() == before; });
    const auto last = std::find_if(siblings.begin(), siblings.end(), [added](const auto& c) { return c.get() == added; });
    if (at != siblings.end() && last != siblings.end()) std::rotate(at, last, last + 1);
    ide::NotifyObjectAdded(id);
    return id;
}

bool CanDelete(const ui::Defined* object) { return dynamic_cast<const ui::Deletable*>(object) && object->Parent(); }

void Delete(CDevStudio& studio, int id) {
    if (!CanDelete(studio.GetPtr(id))) return;
    {
        // A form's source-file node goes with it, in the same step.
        UndoGesture gesture(&studio);
        ide::NotifyObjectRemoved(id, 0);
        // The notification changes the trees: the object is looked up again before it goes.
        ui::Defined* object = studio.GetPtr(id);
        if (CanDelete(object)) {
            ui::Defined* parent = object->Parent();
            // The very object goes, not another holder of its id deeper in the parent's subtree.
            parent->DetachChild(object).reset();
            if (auto* designer = ide::bars::MenuDesigner()) designer->Reload();
            // A form lets go of the menu bar (or default button) that went, in this same step,
            // so that the id freed here never names the next object that takes it.
            if (auto* form = dynamic_cast<PALM::Form*>(parent)) {
                form->Refresh();
                ide::NotifyObjectRefreshed(IdOf(*form), 1, ide::kProjectService);
            }
        }
    }
    // An id that another live object still holds stays taken.
    ReleaseUnheld(studio, id);
}

void Move(CDevStudio& studio, int action, int id) {
    auto* object = dynamic_cast<ui::Interactable*>(studio.GetPtr(id));
    if (!object) return;
    ide::ControlBar* focused = ide::Frame().GetFocusedBar();
    const long before = ui::PositionOf(*object);
    if (action == kActionMoveUpObject)
        object->MoveUp();
    else
        object->MoveDown();
    if (ui::Defined* parent = object->Parent()) {
        const int parentId = IdOf(*parent);
        if (auto* tree = ide::bars::ResourceTree()) tree->RefreshNode(parentId);
        if (auto* tree = ide::bars::SourceTree()) tree->RefreshNode(parentId);
        // The designers draw and hit their objects in the model's order.
        if (auto* designer = ide::bars::FormDesigner()) designer->Reload();
        if (auto* designer = ide::bars::MenuDesigner()) designer->Reload();
    }
    if (focused && focused == ide::bars::ResourceTree())
        ide::bars::ResourceTree()->FocusTreeControl();
    else if (focused && focused == ide::bars::SourceTree())
        ide::bars::SourceTree()->FocusTreeControl();
    else if (focused)
        ide::Frame().FocusBar(focused);
    // A move changes the order the project is saved in; it is an undo step of its own.
    if (ui::PositionOf(*object) != before) studio.CheckPoint(0);
}

// The focused bar's copy or paste; with no bar focused, the sender's own: a context menu's
// command can come before the focus is back on the bar that showed the menu.
void BarDo(int senderKind, void (ide::ControlBar::*operation)()) {
    ide::ControlBar* bar = ide::Frame().GetFocusedBar();
    if (!bar) bar = ide::bars::OfKind(senderKind);
    if (bar) (bar->*operation)();
}

}  // namespace

int ActionToTypeCode(int action) {
    for (const ActionType& row : kActionTypes)
        if (row.action == action) return row.typeCode;
    return 0;
}

int IdeDispatch(int senderKind, int action, int objectId, int x, int y) {
    CDevStudio* studio = ide::GetStudio();
    // With no project open there is nothing to edit, and no step may be recorded.
    if (!studio || !studio->IsProjectOpen()) return 0;
    switch (action) {
        case kActionSelect:
            ide::NotifyObjectSelected(objectId, senderKind);
            return 0;
        case kActionDeleteObject:
            Delete(*studio, objectId);
            return 0;
        case kActionAddForm:
            studio->AddForm();
            return 0;
        case kActionAddBitmapResource:
            AddByClassName(*studio, action, objectId, "ui::ResBitmap");
            return 0;
        case kActionAddStringResource:
            AddByClassName(*studio, action, objectId, "ui::ResString");
            return 0;
        case kActionAddGadgetFiles:
            studio->AddGadgetFiles();
            return 0;
        case kActionAddSourceFiles:
            studio->AddSourceFiles();
            return 0;
        case kActionMoveUpObject:
        case kActionMoveDownObject:
            Move(*studio, action, objectId);
            return 0;
        case kActionAddSeparator:
            return AddSeparator(*studio, objectId);
        case kActionCopyObject:
            BarDo(senderKind, &ide::ControlBar::Copy);
            return 0;
        case kActionPasteObject:
            BarDo(senderKind, &ide::ControlBar::Paste);
            return 0;
        case kActionAddLanguageFiles:
            studio->AddLanguageFiles();
            return 0;
        case kActionInsertSeparator:
        case kActionInsertMenuItem:
            return InsertMenuItem(*studio, objectId, action == kActionInsertSeparator);
        default:
            break;
    }
    if ((action >= kActionAddLabel && action <= kActionAddGraffiti) ||
        (action >= kActionAddMenuBar && action <= kActionAddMenuItem))
        return AddObject(*studio, action, objectId, x, y);
    return 0;
}
