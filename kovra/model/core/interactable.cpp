/*
 * Reorders project-tree nodes among their siblings and builds their context menus. A move finds
 * the node by id in its parent's child list and swaps two list entries, so its subtree goes with
 * it. The menu builders append to the node's command list.
 */
#include <algorithm>

#include "kovra/model/core/interfaces.h"
#include "kovra/res/string_table.h"

namespace ui {

// The text is loaded by the parameter textId, as the member is not yet set at that point. Id 0,
// used for separators, gives an empty text.
MenuCommand::MenuCommand(int textId, int flags, int commandId)
    : text(textId ? res::LoadString(textId) : std::string()), textId(textId), flags(flags), commandId(commandId) {}

namespace {

// The position of the first child carrying the object's id, as the tree knows it.
Defined::ChildList::iterator FindSelf(Defined& self) {
    auto& siblings = self.Parent()->Children();
    const int id = self.Id();
    return std::find_if(siblings.begin(), siblings.end(), [id](const auto& c) { return c->HasId() && c->Id() == id; });
}

}  // namespace

void Interactable::MoveUp() {
    if (!Parent()) return;
    auto& siblings = Parent()->Children();
    auto it = FindSelf(*this);
    // A node that is not found or is already first stays put; the first has no previous entry to
    // swap with.
    if (it == siblings.end() || it == siblings.begin()) return;
    std::iter_swap(it, std::prev(it));
}

void Interactable::MoveDown() {
    if (!Parent()) return;
    auto& siblings = Parent()->Children();
    auto it = FindSelf(*this);
    if (it == siblings.end() || std::next(it) == siblings.end()) return;
    std::iter_swap(it, std::next(it));
}

void Interactable::AddFileNodeCommands() {
    commands_.reserve(commands_.size() + 4);
    commands_.emplace_back(12154, 0, kActionMoveUp);
    commands_.emplace_back(12155, 0, kActionMoveDown);
    commands_.emplace_back(0, MenuCommand::kSeparator, 0);
    commands_.emplace_back(12099, 0, kActionDelete);
}

void Interactable::AddEditableNodeCommands() {
    commands_.reserve(commands_.size() + 6);  // every control builds this list: one allocation
    commands_.emplace_back(12154, 0, kActionMoveUp);
    commands_.emplace_back(12155, 0, kActionMoveDown);
    commands_.emplace_back(0, MenuCommand::kSeparator, 0);
    // While a constructor runs, this virtual call reaches no override of a class derived from the
    // one being constructed.
    if (CanCopy()) commands_.emplace_back(12231, 0, kActionCopy);
    if (CanPaste()) commands_.emplace_back(12232, 0, kActionPaste);
    commands_.emplace_back(12099, 0, kActionDelete);
}

}  // namespace ui
