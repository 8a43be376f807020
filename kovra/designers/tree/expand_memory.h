// The expanded state of a tree's items, remembered by item text across a rebuild. Items with
// one text share one entry (the last remembered wins); a text never remembered counts as
// collapsed.
#pragma once

#include <map>
#include <string>

namespace designers {

class ExpandMemory {
public:
    void Remember(const std::string& text, bool expanded) { states_[text] = expanded; }
    // The remembered state; a text not remembered is entered as collapsed.
    bool Recall(const std::string& text) { return states_[text]; }
    void Clear() { states_.clear(); }
    bool Empty() const { return states_.empty(); }

private:
    std::map<std::string, bool> states_;
};

}  // namespace designers
