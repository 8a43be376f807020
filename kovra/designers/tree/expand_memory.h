// The expanded state of a tree's items, remembered across a rebuild. An object's item is
// remembered by its object's id as well as by its text, since an undo or a redo may give the
// object another name (a rename taken back) while it keeps its id; an item whose id was not
// remembered (a symbol, the forms folder, an object read anew with a fresh id) goes by its text.
// Items with one text share one entry (the last remembered wins); an item never remembered counts
// as collapsed. The items of a branch taken out of the tree (a deleted form, or one an undo or a
// redo takes away) are kept apart by id, over the rebuilds that come between, until a step brings
// them back as they were.
#pragma once

#include <map>
#include <set>
#include <string>

namespace designers {

class ExpandMemory {
public:
    // id: the item's object id; 0 for an item that has none.
    void Remember(const std::string& text, bool expanded, int id = 0) {
        states_[text] = expanded;
        if (id > 0) byId_[id] = expanded;
    }
    // An item of a branch that leaves the tree; id above 0. Its text finds it when it comes back
    // with another id (an undone deletion gives a menu a fresh one).
    void RememberRemoved(int id, const std::string& text, bool expanded) {
        removed_[id] = expanded;
        removedTexts_[text] = expanded;
    }
    // The remembered state; a text not remembered is entered as collapsed. An item that was not
    // in the tree when remembered but was removed from it before comes back as it was, once.
    bool Recall(const std::string& text, int id = 0) {
        if (id > 0) {
            if (const auto found = byId_.find(id); found != byId_.end()) {
                recalled_.insert(id);
                return found->second;
            }
            if (const auto found = removed_.find(id); found != removed_.end()) {
                const bool expanded = found->second;
                removed_.erase(found);
                removedTexts_.erase(text);
                return expanded;
            }
        }
        if (!states_.contains(text))
            if (const auto found = removedTexts_.find(text); found != removedTexts_.end()) {
                const bool expanded = found->second;
                removedTexts_.erase(found);
                return expanded;
            }
        return states_[text];
    }
    // Forgets what was remembered, but not the removed branches.
    void Clear() {
        states_.clear();
        byId_.clear();
        recalled_.clear();
    }
    // Ends a restore: the items remembered by id and not asked for since left the tree.
    void EndRestore() {
        for (const auto& [id, expanded] : byId_)
            if (!recalled_.contains(id)) removed_[id] = expanded;
        Clear();
    }
    // Forgets the removed branches too (the project is closed).
    void ClearAll() {
        Clear();
        removed_.clear();
        removedTexts_.clear();
    }
    bool Empty() const { return states_.empty() && byId_.empty(); }

private:
    std::map<std::string, bool> states_;
    std::map<int, bool> byId_;
    std::map<int, bool> removed_;
    std::map<std::string, bool> removedTexts_;
    std::set<int> recalled_;
};

}  // namespace designers
