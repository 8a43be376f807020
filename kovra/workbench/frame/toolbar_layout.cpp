/*
 * Turns a button order into text and back. An order holds one int per button, the index when shown
 * and its complement when hidden, so even button 0 can be hidden, as -1. Parse takes the text only
 * when each item reads as a number and IsComplete finds every index once; otherwise the whole text
 * gives way to Default.
 */
#include "kovra/workbench/frame/toolbar_layout.h"

#include <charconv>
#include <sstream>

namespace workbench {

ToolbarLayout ToolbarLayout::Default(int count) {
    ToolbarLayout layout;
    for (int i = 0; i < count; ++i) layout.order_.push_back(i);
    return layout;
}

bool ToolbarLayout::IsComplete(int count) const {
    if (static_cast<int>(order_.size()) != count) return false;
    std::vector<bool> seen(count, false);
    for (int entry : order_) {
        // A hidden entry is turned back first (-3 gives 2), so 2 and ~2 in one order count as a
        // duplicate.
        const int index = entry < 0 ? ~entry : entry;
        if (index >= count || seen[index]) return false;
        seen[index] = true;
    }
    return true;
}

ToolbarLayout ToolbarLayout::Parse(const std::string& text, int count) {
    ToolbarLayout layout;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        const bool hidden = !item.empty() && item.front() == '~';
        const char* first = item.data() + (hidden ? 1 : 0);
        const char* last = item.data() + item.size();
        int index = -1;
        const auto [end, error] = std::from_chars(first, last, index);
        // The sign check refuses "-1", which would otherwise pass as a hidden button 0.
        if (error != std::errc() || end != last || index < 0) return Default(count);
        layout.order_.push_back(hidden ? ~index : index);
    }
    return layout.IsComplete(count) ? layout : Default(count);
}

std::string ToolbarLayout::Format() const {
    std::string text;
    for (int entry : order_) {
        if (!text.empty()) text += ',';
        text += entry < 0 ? "~" + std::to_string(~entry) : std::to_string(entry);
    }
    return text;
}

std::vector<int> ToolbarLayout::Shown() const {
    std::vector<int> shown;
    for (int entry : order_)
        if (entry >= 0) shown.push_back(entry);
    return shown;
}

}  // namespace workbench
