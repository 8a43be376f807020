// Which tab-group actions the editor area's tab menu offers. Groups lie side by side in one
// direction (a row or a column), so the first split chooses it and later splits follow it.
#pragma once

#include <vector>

namespace workbench {

enum class GroupOrientation {
    None,        // one group
    Horizontal,  // groups one above the other (a horizontal split line)
    Vertical,    // groups side by side (a vertical split line)
};

// The groups as the menu sees them: the group of the active (or clicked) tab.
struct TabGroupState {
    int groupCount = 1;
    int activeGroup = 0;        // 0 is the first (top or left) group
    int tabsInActiveGroup = 0;  // 0: no editor is open
    GroupOrientation orientation = GroupOrientation::None;
};

// The allowed actions, as a set of bits.
inline constexpr int kAllowVerticalGroup = 1;
inline constexpr int kAllowHorizontalGroup = 2;
inline constexpr int kAllowPreviousGroup = 4;
inline constexpr int kAllowNextGroup = 8;

class TabGroupRules {
public:
    // A new group needs a second tab to leave behind, and follows the direction of the groups
    // there are; moving needs a group on that side.
    static int Allowed(const TabGroupState& state);
    // The entries of the tab menu, in its order: Close, then the allowed group actions.
    static std::vector<int> MenuCommands(const TabGroupState& state);
    // Whether a command of the tab menu can act.
    static bool IsEnabled(int command, const TabGroupState& state);
};

// The text of a tab menu entry.
const char* TabMenuText(int command);

}  // namespace workbench
