// The expanded state of a tree's items, remembered across a rebuild. An object's item is
// remembered by its object's id as well as by its text, since an undo or a redo may give the
// object another name (a rename taken back) while it keeps its id; an item whose id was not
// remembered (a symbol, the forms folder, an object read anew with a fresh id) goes by its text.
// Items with one text share one entry (the last remembered wins); an item never remembered counts
// as collapsed.
#pragma once

#include <map>
#include <string>

namespace designers {

class ExpandMemory {
public:
    // id: the item's object id; 0 for an item that has none.
    void Remember(const std::string& text, bool expanded, int id = 0) {
        states_[text] = expanded;
        if (id > 0) byId_[id] = expanded;
    }
    // The remembered state; a text not remembered is entered as collapsed.
    bool Recall(const std::string& text, int id = 0) {
        if (id > 0)
            if (const auto found = byId_.find(id); found != byId_.end()) return found->second;
        return states_[text];
    }
    void Clear() {
        states_.clear();
        byId_.clear();
    }
    bool Empty() const { return states_.empty() && byId_.empty(); }

private:
    std::map<std::string, bool> states_;
    std::map<int, bool> byId_;
};

}  // namespace designers
