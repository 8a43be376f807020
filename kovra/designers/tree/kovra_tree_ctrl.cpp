/*
 * Mirrors a branch of model objects as tree items and turns what the developer does to them into
 * notifications, editor jumps and dispatched commands. Items hold an id or a symbol's line, so
 * methods start from FindNode or ObjectOf and go back to the model for the object. Mouse, key and
 * menu handlers funnel into OnSelChanged, GotoSymbol or IdeDispatch, while updates coming from the
 * program select through SelectQuietly. Two flags, quiet_ and keyboardMove_, keep OnSelChanged
 * silent. Open and closed state crosses a rebuild in expandMemory_, which needs SaveExpandState
 * before the items go and RestoreExpandState after they are back.
 */
#include "kovra/designers/tree/kovra_tree_ctrl.h"

#include <vector>

#include <wx/menu.h>
#include <wx/weakref.h>

#include "kovra/designers/tree/symbol_jump.h"
#include "kovra/designers/tree/tree_keys.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/control_bar.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/frame/command_descriptions.h"

namespace designers {
namespace {

// Where a context command places the objects it adds.
constexpr int kContextDropX = 20;
constexpr int kContextDropY = 20;
// The last level ExpandToDepth still opens, counted from 0 at the item it starts on.
constexpr int kMaxExpandDepth = 2;

// Folds the numeric keypad's Enter and Delete into the main keys, so that TreeKeyActionFor decides
// once for both.
TreeKey KeyOf(int code) {
    switch (code) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: return TreeKey::Enter;
        case WXK_SPACE: return TreeKey::Space;
        case WXK_UP: return TreeKey::Up;
        case WXK_DOWN: return TreeKey::Down;
        case WXK_DELETE:
        case WXK_NUMPAD_DELETE: return TreeKey::Delete;
        default: return TreeKey::Other;
    }
}

// Blocks until the menu closes and gives wxID_NONE when it is dismissed without a choice, which
// ShowContextMenu takes as nothing to run.
int DefaultChooser(wxWindow* owner, wxMenu& menu, const wxPoint& at) {
    return owner->GetPopupMenuSelectionFromUser(menu, at);
}

}  // namespace

CKovraTreeCtrl::CKovraTreeCtrl(wxWindow* parent, wxWindowID id, int barKind)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE),
      barKind_(barKind),
      chooser_(DefaultChooser) {
    // The hidden root carries no TreeNodeData, so DataOf gives null for it and it counts neither
    // as a symbol nor as an object. It stays for the life of the tree: clearing removes only its
    // children.
    AddRoot(wxString());
    Bind(wxEVT_TREE_SEL_CHANGED, &CKovraTreeCtrl::OnSelChanged, this);
    Bind(wxEVT_KEY_DOWN, &CKovraTreeCtrl::OnKeyDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CKovraTreeCtrl::OnDoubleClick, this);
    Bind(wxEVT_LEFT_DOWN, &CKovraTreeCtrl::OnLeftDown, this);
    Bind(wxEVT_SET_FOCUS, &CKovraTreeCtrl::OnSetFocus, this);
    Bind(wxEVT_TREE_ITEM_MENU, &CKovraTreeCtrl::OnItemMenu, this);
}

// The unchecked cast holds because InsertNode, which appends the items below the root, attaches
// nothing but TreeNodeData. Item data of another class must not be set on this tree.
const TreeNodeData* CKovraTreeCtrl::DataOf(const wxTreeItemId& item) const {
    return item.IsOk() ? static_cast<const TreeNodeData*>(GetItemData(item)) : nullptr;
}

bool CKovraTreeCtrl::IsSymbolItem(const wxTreeItemId& item) const {
    const TreeNodeData* data = DataOf(item);
    return data && data->IsSymbol();
}

// Looks the id up at each call, so the pointer should be used at once and not kept across a
// dispatch or a notification that may change the model.
ui::Defined* CKovraTreeCtrl::ObjectOf(const wxTreeItemId& item) const {
    const TreeNodeData* data = DataOf(item);
    if (!data || data->IsSymbol()) return nullptr;
    return ide::GetObject(data->ObjectId());
}

// Uses its own stack instead of recursion. Children go on in reverse so that the first is popped
// first: for A (with B and C) followed by D the stack holds D, A, then D, C, B, and the visits run
// A, B, C, D. The item given as under is not visited itself.
void CKovraTreeCtrl::Walk(const std::function<bool(const wxTreeItemId&)>& visit, const wxTreeItemId& under) const {
    std::vector<wxTreeItemId> pending;
    auto pushChildren = [&](const wxTreeItemId& parent) {
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = GetFirstChild(parent, cookie); c.IsOk(); c = GetNextChild(parent, cookie))
            children.push_back(c);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    };
    pushChildren(under.IsOk() ? under : GetRootItem());
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        // False ends the whole walk, not just this branch. The children are read after the visit,
        // so a visit may expand or collapse its item, but it must not delete items still waiting
        // on the stack.
        if (!visit(item)) return;
        pushChildren(item);
    }
}

// A valid result also promises that ObjectOf gives a non-null object for the item, at least until
// the model changes. UpdateNode, UpdateBranch and UpdateNodeText dereference it on that ground.
wxTreeItemId CKovraTreeCtrl::FindNode(int id) const {
    wxTreeItemId found;
    Walk([&](const wxTreeItemId& item) {
        // The item's own id first: only a candidate is looked up in the model, where a stale
        // item finds nothing.
        const TreeNodeData* data = DataOf(item);
        if (!data || data->IsSymbol() || data->ObjectId() != id) return true;
        const ui::Defined* object = ide::GetObject(id);
        if (object && object->HasId() && object->Id() == id) {
            found = item;
            return false;
        }
        return true;
    });
    return found;
}

// Appends the object and then, recursively, its children. An object that is not Interactable, or a
// null one, gives an invalid item, and its children are not tried either, so a whole subtree can
// stay out of the tree.
wxTreeItemId CKovraTreeCtrl::InsertNode(ui::Defined* object, const wxTreeItemId& parent) {
    auto* node = dynamic_cast<ui::Interactable*>(object);
    if (!node) return {};
    const int id = object->HasId() ? object->Id() : 0;
    GetLog().Write("InsertNode %s(%d)", object->Name().c_str(), id);
    const int image = node->ImageIndex();
    // An index past the end of the image list becomes -1, no picture: with 10 images, 9 is shown
    // and 10 is not. The same goes for a tree without an image list.
    const int shown = GetImageList() && image < GetImageList()->GetImageCount() ? image : -1;
    auto* symbol = dynamic_cast<ui::Symbol*>(object);
    // A symbol is known by its line alone; its file is found through the parent item when
    // GotoSymbol needs it. The tree owns the data once the item is appended.
    TreeNodeData* data = symbol ? TreeNodeData::ForSymbol(symbol->Line()) : TreeNodeData::ForObject(id);
    const wxTreeItemId item =
        AppendItem(parent.IsOk() ? parent : GetRootItem(), wxString::FromUTF8(object->Name()), shown, shown, data);
    if (!item.IsOk()) {
        GetLog().Write("Treee.SetItemData Failed %d", 0);
        return {};
    }
    for (const auto& child : object->Children()) InsertNode(child.get(), item);
    return item;
}

// Takes the item out of this tree only; the model object is not touched here. False means that the
// tree had no such item.
bool CKovraTreeCtrl::DeleteNode(int id) {
    GetLog().Write("Want to DeleteNode ID %d", id);
    const wxTreeItemId item = FindNode(id);
    if (!item.IsOk()) {
        GetLog().Write("DeleteNode::Cannot Find Node ID %d in this tree", id);
        return false;
    }
    GetLog().Write("DeleteNode::Found Node ID %d", id);
    // The neighbour is chosen while the item still exists: next sibling, else previous, else
    // parent. With A, B, C, deleting B goes to C and deleting C goes to B.
    wxTreeItemId neighbour = GetNextSibling(item);
    if (!neighbour.IsOk()) neighbour = GetPrevSibling(item);
    if (!neighbour.IsOk()) neighbour = GetItemParent(item);
    // The hidden root cannot serve as a selection, so removing the only top-level item leaves no
    // neighbour and nothing is announced.
    if (neighbour == GetRootItem()) neighbour = wxTreeItemId();
    // An undo of the deletion brings the branch back open where it was open.
    const auto rememberRemoved = [this](const wxTreeItemId& removed) {
        if (const int removedId = ItemObjectId(removed); removedId > 0) expandMemory_.RememberRemoved(removedId, GetItemText(removed).utf8_string(), IsExpanded(removed));
        return true;
    };
    // Walk starts below the item, so the item itself is recorded separately. Both must come before
    // Delete, after which text and expanded state can no longer be read.
    rememberRemoved(item);
    Walk(rememberRemoved, item);
    Delete(item);
    if (!neighbour.IsOk()) return true;
    // The other bars go on to the neighbour too, and its designer comes forward; but the
    // developer asked for a deletion, not for the neighbour's file in an editor nor for a jump
    // to a neighbouring symbol: the neighbour is announced as the project service announces
    // what it selects, which opens nothing. The focus stays where it was (this tree, a
    // designer). (A window the announcement destroys, an editor of the inspector, is not given it.)
    const wxWeakRef<wxWindow> focus(wxWindow::FindFocus());
    SelectQuietly(neighbour);
    const TreeNodeData* data = DataOf(neighbour);
    if (data && !data->IsSymbol() && data->ObjectId() > 0) {
        ide::NotifyObjectSelected(data->ObjectId(), ide::kProjectService);
        ide::ShowDesignerOf(data->ObjectId());
    }
    if (focus && wxWindow::FindFocus() != focus.get()) focus->SetFocus();
    return true;
}

// Takes over the object's present name and moves the selection to the item without announcing it.
// UpdateNodeText does the same but leaves the selection alone.
bool CKovraTreeCtrl::UpdateNode(int id) {
    const wxTreeItemId item = FindNode(id);
    if (!item.IsOk()) {
        GetLog().Write("UpdateNode: Cannot Find Node ID %d in this tree", id);
        return false;
    }
    GetLog().Write("UpdateNode::Found Node ID %d", id);
    SetItemText(item, wxString::FromUTF8(ObjectOf(item)->Name()));
    SelectQuietly(item);
    return true;
}

bool CKovraTreeCtrl::UpdateBranch(int id) {
    const wxTreeItemId item = FindNode(id);
    if (!item.IsOk()) {
        GetLog().Write("UpdateBranch::Cannot Find Node ID %d in this tree", id);
        return false;
    }
    RefillBranch(item, ObjectOf(item));
    return true;
}

// Replaces everything below the item with fresh items made from the object's children, keeping the
// item itself, so its id in the tree stays valid while those of its descendants do not.
void CKovraTreeCtrl::RefillBranch(const wxTreeItemId& item, ui::Defined* object) {
    if (!item.IsOk() || !object) return;
    Freeze();
    SetItemText(item, wxString::FromUTF8(object->Name()));
    const bool expanded = IsExpanded(item);
    // The items that come back keep their state, so that a form added beside an open one
    // leaves that one open; new ones come closed.
    ExpandMemory kept;
    // A memory local to the call is used because Rebuild of the resource bar refills branches
    // between SaveExpandState and RestoreExpandState; using expandMemory_ here would overwrite the
    // saved states with those of freshly made, closed items.
    Walk([&](const wxTreeItemId& c) {
        kept.Remember(GetItemText(c).utf8_string(), IsExpanded(c), ItemObjectId(c));
        return true;
    }, item);
    DeleteChildren(item);
    for (const auto& child : object->Children()) InsertNode(child.get(), item);
    Walk([&](const wxTreeItemId& c) {
        if (ItemHasChildren(c) && kept.Recall(GetItemText(c).utf8_string(), ItemObjectId(c))) Expand(c);
        return true;
    }, item);
    // Expanded only now that there are children again; the flag was read before DeleteChildren,
    // since an emptied item has nothing to show open.
    if (expanded && !object->Children().empty()) Expand(item);
    SelectQuietly(item);
    Thaw();
}

bool CKovraTreeCtrl::UpdateNodeText(int id) {
    const wxTreeItemId item = FindNode(id);
    if (!item.IsOk()) return false;
    SetItemText(item, wxString::FromUTF8(ObjectOf(item)->Name()));
    return true;
}

// SelectItem sends its selection event before it returns, so the flag need only cover the call. It
// does not nest: a quiet span inside another would end the outer one early.
void CKovraTreeCtrl::SelectQuietly(const wxTreeItemId& item) {
    quiet_ = true;
    SelectItem(item);
    quiet_ = false;
}

bool CKovraTreeCtrl::SelectNode(int id) {
    const wxTreeItemId item = FindNode(id);
    if (item.IsOk()) SelectQuietly(item);
    return item.IsOk();
}

// Gives the text the tree shows, which may lag behind the object's name until an update; empty
// when the id is not in the tree.
std::string CKovraTreeCtrl::GetNodeText(int id) const {
    const wxTreeItemId item = FindNode(id);
    return item.IsOk() ? GetItemText(item).utf8_string() : std::string();
}

// 0 stands for no selection, a symbol, a stale item or an object without an id, so callers test
// for a positive value.
int CKovraTreeCtrl::GetSelectedObjectId() const {
    const ui::Defined* object = ObjectOf(GetSelection());
    return object && object->HasId() ? object->Id() : 0;
}

// Removing the selected item can make the tree select another one, which must not be announced as
// the developer's choice. The remembered expanded states survive this.
void CKovraTreeCtrl::DeleteAllNodes() {
    quiet_ = true;
    DeleteChildren(GetRootItem());
    quiet_ = false;
}

// The old items go first, so an id that finds no Interactable object leaves the tree empty.
// Without withSelf the object's children become the top-level items.
void CKovraTreeCtrl::ShowTree(int id, bool withSelf) {
    DeleteAllNodes();
    Freeze();
    if (auto* object = dynamic_cast<ui::Interactable*>(ide::GetObject(id))) {
        if (withSelf) {
            InsertNode(object, GetRootItem());
        } else {
            for (const auto& child : object->Children()) InsertNode(child.get(), GetRootItem());
        }
    }
    Thaw();
}

int CKovraTreeCtrl::ItemObjectId(const wxTreeItemId& item) const {
    const TreeNodeData* data = DataOf(item);
    return data && !data->IsSymbol() ? data->ObjectId() : 0;
}

// Call it while the old items are still there. The states stay in expandMemory_ until
// RestoreExpandState uses and clears them.
void CKovraTreeCtrl::SaveExpandState() {
    Walk([this](const wxTreeItemId& item) {
        expandMemory_.Remember(GetItemText(item).utf8_string(), IsExpanded(item), ItemObjectId(item));
        return true;
    });
}

void CKovraTreeCtrl::RestoreExpandState() {
    // Pre-order visits an item before its descendants, so setting each item's own state gives
    // what expanding or collapsing whole branches in walk order gives.
    Walk([this](const wxTreeItemId& item) {
        // Asked for items without children too, because Recall also marks an id as still present.
        // If a childless item with id 7 were skipped, EndRestore would file 7 among the removed
        // ones although it never left.
        const bool expand = expandMemory_.Recall(GetItemText(item).utf8_string(), ItemObjectId(item));
        if (!ItemHasChildren(item)) return true;
        if (expand)
            Expand(item);
        else
            Collapse(item);
        return true;
    });
    // Moves the ids that did not come back to the removed branches and clears the rest, so a
    // second restore needs a new save.
    expandMemory_.EndRestore();
}

// Expands or collapses a limited number of levels; an invalid item means the whole tree. Starting
// at depth 0 on an item handles that item, its children and its grandchildren (depths 0, 1 and 2).
void CKovraTreeCtrl::ExpandToDepth(const wxTreeItemId& item, bool expand, int depth) {
    const wxTreeItemId start = item.IsOk() ? item : GetRootItem();
    const bool hiddenRoot = start == GetRootItem();
    if (!hiddenRoot) {
        if (!ItemHasChildren(start)) return;
        if (expand)
            Expand(start);
        else
            Collapse(start);
    }
    // Checked after the item's own level is done, so the last depth is included. The hidden root
    // uses up no level: its children get the same depth, and a whole-tree call at 0 also handles
    // three visible levels.
    if (depth >= kMaxExpandDepth) return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = GetFirstChild(start, cookie); c.IsOk(); c = GetNextChild(start, cookie))
        ExpandToDepth(c, expand, hiddenRoot ? depth : depth + 1);
}

// Goes down to the last level without a limit. Unlike in ExpandToDepth, an invalid item means
// nothing to do, not the whole tree.
void CKovraTreeCtrl::ExpandBranch(const wxTreeItemId& item, bool expand) {
    if (!item.IsOk() || !ItemHasChildren(item)) return;
    if (item != GetRootItem()) {
        if (expand)
            Expand(item);
        else
            Collapse(item);
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = GetFirstChild(item, cookie); c.IsOk(); c = GetNextChild(item, cookie)) ExpandBranch(c, expand);
}

// The path is resolved in the model and only the id is looked for here, so a file the project
// knows but this tree does not show also gives an invalid item.
wxTreeItemId CKovraTreeCtrl::FindSourceFileNode(const std::string& path) const {
    const ui::Defined* file = ide::SourceView::FindSourceFile(path);
    return file ? FindNode(file->Id()) : wxTreeItemId();
}

// Does nothing unless the item is a named source file with an id, so OnDoubleClick may call it for
// whatever was clicked. Id and name are copied first, and the object is not read again after
// PostTagFile. The refill follows the tagging so that it picks up the new symbols.
void CKovraTreeCtrl::RetagItem(const wxTreeItemId& item) {
    const ui::Defined* object = ObjectOf(item);
    if (!dynamic_cast<const ui::SourceFile*>(object) || !object->HasProp(ui::kPropName) || !object->HasId()) return;
    const int id = object->Id();
    const std::string name = object->Name();
    ide::PostTagFile(id);
    UpdateBranch(id);
    GetLog().Write("Retag: File %s", name.c_str());
}

void CKovraTreeCtrl::Retag(const std::string& path) {
    const wxTreeItemId item = FindSourceFileNode(path);
    if (!item.IsOk()) {
        GetLog().Write("Retag: Cannot Find Source File %s in this tree", path.c_str());
        return;
    }
    GetLog().Write("Retag::Found Node File %s", path.c_str());
    // The project services have parsed the file already.
    UpdateBranch(ObjectOf(item)->Id());
    // Looked up afresh after the refill. An open file is closed and opened through all its levels,
    // because RefillBranch brings new items in closed; a closed file is left closed.
    const wxTreeItemId again = FindSourceFileNode(path);
    if (again.IsOk() && IsExpanded(again)) {
        ExpandBranch(again, false);
        ExpandBranch(again, true);
    }
}

// A symbol item must sit directly below its file's item, whose object supplies the path. The
// Symbol built here is a carrier for line and path only.
void CKovraTreeCtrl::GotoSymbol(const wxTreeItemId& item) {
    const TreeNodeData* data = DataOf(item);
    if (!data || !data->IsSymbol()) return;
    const ui::Defined* file = ObjectOf(GetItemParent(item));
    if (!file || !file->HasProp(ui::kPropName)) return;
    const std::string path = file->Name();
    GetLog().Write("GotoSymbol: File %s Line %d", path.c_str(), data->Line());
    PostGotoSymbol(ui::Symbol({}, {}, 0, data->Line(), path));
}

// Reacts to selections made with the mouse or by a plain SelectItem. An object item with id 0 is
// passed over, as there is nothing to announce it by.
void CKovraTreeCtrl::OnSelChanged(wxTreeEvent& event) {
    if (quiet_ || keyboardMove_) return;
    const wxTreeItemId item = event.GetItem();
    const TreeNodeData* data = DataOf(item);
    if (!data) return;
    if (data->IsSymbol()) {
        GotoSymbol(item);
    } else if (data->ObjectId() > 0) {
        ide::NotifyObjectSelected(data->ObjectId(), barKind_);
        ide::ShowDesignerOf(data->ObjectId());
    }
}

// Asks the inspector directly instead of announcing a selection, so the other bars and the
// designers do not move. It does nothing while there is no inspector.
void CKovraTreeCtrl::ShowSelectionInInspector() {
    const int id = GetSelectedObjectId();
    if (id <= 0 || !ide::GetObject(id)) return;
    if (ide::PropertiesViewBar* inspector = ide::bars::Inspector()) inspector->SetObject(id);
}

void CKovraTreeCtrl::OnSetFocus(wxFocusEvent& event) {
    event.Skip();
    // The inspector may have gone to an object of another bar (a file opened from the other
    // tree) while this tree kept its selection: back in this tree, the developer sees the
    // highlighted object's rows again. Looked at once the press that brought the focus has
    // perhaps selected another item.
    CallAfter([this] { ShowSelectionInInspector(); });
}

void CKovraTreeCtrl::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    // A click on the item already selected changes no selection, yet it is the developer asking
    // for that object.
    int flags = 0;
    // Skip only lets the tree handle the press after this method returns, so GetSelection still
    // gives the old selection. A press on another item fails the comparison and reaches the
    // inspector through OnSelChanged.
    const wxTreeItemId item = HitTest(event.GetPosition(), flags);
    if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEM) && item == GetSelection()) ShowSelectionInInspector();
}

// TreeKeyActionFor decides from the key, Ctrl and the kind of item. Cases that return are finished
// here; those that break, such as a move with no object behind the item, fall through to the
// tree's own handling of the key.
void CKovraTreeCtrl::OnKeyDown(wxKeyEvent& event) {
    const wxTreeItemId item = GetSelection();
    const TreeKeyAction action =
        TreeKeyActionFor(KeyOf(event.GetKeyCode()), event.ControlDown(), item.IsOk(), IsSymbolItem(item));
    const ui::Defined* object = ObjectOf(item);
    const int id = object && object->HasId() ? object->Id() : 0;
    switch (action) {
        case TreeKeyAction::GotoSymbol:
            GotoSymbol(item);
            event.Skip();
            return;
        case TreeKeyAction::ContextMenu: {
            // Puts the menu at the middle of the item's text: a text at x 40 that is 60 wide gives
            // x 70.
            wxRect rect;
            GetBoundingRect(item, rect, true);
            ShowContextMenu(item, rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
            return;
        }
        case TreeKeyAction::MoveUp:
        case TreeKeyAction::MoveDown:
            if (!object) break;
            IdeDispatch(ide::kResourceTreeBar, action == TreeKeyAction::MoveUp ? kActionMoveUpObject : kActionMoveDownObject,
                        id, 0, 0);
            // The item is found again by id, since the dispatched move may have rebuilt the items
            // around it.
            SelectNode(id);
            SetFocus();
            return;
        case TreeKeyAction::Activate:
            if (!object) break;
            IdeDispatch(barKind_, kActionSelect, id, 0, 0);
            ide::ShowDesignerOf(id);
            return;
        case TreeKeyAction::Delete:
            if (!object) break;
            IdeDispatch(barKind_, kActionDeleteObject, id, 0, 0);
            return;
        case TreeKeyAction::Default: break;
    }
    // The tree moves its selection itself; a selection made from the keyboard tells nobody.
    keyboardMove_ = true;
    // Lowered later because the tree moves its selection only after this handler returns; clearing
    // the flag here would let OnSelChanged announce the move.
    CallAfter([this] { keyboardMove_ = false; });
    event.Skip();
}

void CKovraTreeCtrl::OnDoubleClick(wxMouseEvent& event) {
    int flags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags);
    // A double click beside an item or on its expand button stays with the tree. On an item it is
    // consumed, so the tree does not toggle the branch itself.
    if (!item.IsOk() || !(flags & wxTREE_HITTEST_ONITEM)) {
        event.Skip();
        return;
    }
    if (IsSymbolItem(item)) {
        GotoSymbol(item);
        return;
    }
    const ui::Defined* object = ObjectOf(item);
    if (!object || !object->HasId()) return;
    const int id = object->Id();
    ide::NotifyObjectSelected(id, barKind_);
    ide::OpenObject(id);
    RetagItem(item);
    // Opening and tagging may have replaced the item, so it is looked up by id before its branch
    // is opened.
    const wxTreeItemId again = FindNode(id);
    if (again.IsOk() && ItemHasChildren(again)) Expand(again);
}

void CKovraTreeCtrl::OnItemMenu(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    wxPoint at = event.GetPoint();
    // An event without a point gets the middle of the item's text. If the item has no rectangle,
    // the default position stays, and wxWidgets then shows the menu at the mouse.
    if (at == wxDefaultPosition) {
        wxRect rect;
        if (item.IsOk() && GetBoundingRect(item, rect, true)) at = rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2);
    }
    ShowContextMenu(item, at);
}

void CKovraTreeCtrl::ShowContextMenu(const wxTreeItemId& item, const wxPoint& at) {
    if (!item.IsOk() || IsSymbolItem(item)) return;
    // Not quiet on purpose: RunContextCommand works on the selection, and the other bars should
    // show the object the command is for.
    if (GetSelection() != item) SelectItem(item);
    auto* node = dynamic_cast<ui::Interactable*>(ObjectOf(item));
    if (!node || node->Commands().empty()) return;
    wxMenu menu;
    for (const ui::MenuCommand& command : node->Commands()) {
        if (command.flags & ui::MenuCommand::kSeparator)
            menu.AppendSeparator();
        else
            menu.Append(command.commandId, wxString::FromUTF8(command.text), workbench::CommandDescription(command.commandId));
    }
    // An empty chooser counts as no choice, so no command runs.
    const int chosen = chooser_ ? chooser_(this, menu, at) : wxID_NONE;
    if (chosen != wxID_NONE) RunContextCommand(chosen);
}

// Works on whatever is selected when it is called, and takes an object with an id only. The drop
// point goes along with every command, also those that place nothing.
void CKovraTreeCtrl::RunContextCommand(int commandId) {
    const ui::Defined* object = ObjectOf(GetSelection());
    if (!object || !object->HasId()) return;
    IdeDispatch(barKind_, commandId, object->Id(), kContextDropX, kContextDropY);
    // A deletion selects a neighbour, which may bring the other designer forward; the developer
    // asked for the deletion here, so the keys stay in this tree (and Undo with them). While the menu
    // closes no window holds the keys, so the neighbour's selection cannot keep them as it does
    // for the Delete key: the tree takes them back, and GTK hands them over once the menu is gone.
    if (commandId == kActionDeleteObject) SetFocus();
}

}  // namespace designers
