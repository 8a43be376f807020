/*
 * Decides from a snapshot of the tab groups which group actions make sense, and gives the text of
 * their menu entries. Allowed works the state out into one set of bits, and both MenuCommands and
 * IsEnabled read that set, so a group action is listed exactly when it is enabled for the same
 * state. Close stands apart: it is always listed, but enabled only when the group has a tab.
 * Nothing is kept between calls.
 */
#include "kovra/workbench/frame/tab_group_rules.h"

#include "kovra/workbench/frame/command_ids.h"

namespace workbench {

const char* TabMenuText(int command) {
    switch (command) {
    case cmd::kTabClose: return "&Close";
    case cmd::kNewHorizontalGroup: return "New &Horizontal Tab Group";
    case cmd::kNewVerticalGroup: return "New &Vertical Tab Group";
    case cmd::kMoveToPreviousGroup: return "Move To &Previous Tab Group";
    case cmd::kMoveToNextGroup: return "Move To &Next Tab Group";
    default: return "";
    }
}

int TabGroupRules::Allowed(const TabGroupState& state) {
    if (state.tabsInActiveGroup <= 0) return 0;
    int allowed = 0;
    if (state.tabsInActiveGroup > 1) {
        // None passes both tests, so the first split may go either way; after that only the
        // direction in use passes.
        if (state.orientation != GroupOrientation::Horizontal) allowed |= kAllowVerticalGroup;
        if (state.orientation != GroupOrientation::Vertical) allowed |= kAllowHorizontalGroup;
    }
    if (state.activeGroup > 0) allowed |= kAllowPreviousGroup;
    // With two groups side by side, the first one active and holding three tabs, the result is 1 |
    // 8 = 9: another vertical group, or a move to the next one.
    if (state.activeGroup + 1 < state.groupCount) allowed |= kAllowNextGroup;
    return allowed;
}

std::vector<int> TabGroupRules::MenuCommands(const TabGroupState& state) {
    const int allowed = Allowed(state);
    std::vector<int> commands{cmd::kTabClose};
    if (allowed & kAllowHorizontalGroup) commands.push_back(cmd::kNewHorizontalGroup);
    if (allowed & kAllowVerticalGroup) commands.push_back(cmd::kNewVerticalGroup);
    if (allowed & kAllowPreviousGroup) commands.push_back(cmd::kMoveToPreviousGroup);
    if (allowed & kAllowNextGroup) commands.push_back(cmd::kMoveToNextGroup);
    return commands;
}

bool TabGroupRules::IsEnabled(int command, const TabGroupState& state) {
    const int allowed = Allowed(state);
    switch (command) {
    case cmd::kTabClose:
        return state.tabsInActiveGroup > 0;
    case cmd::kNewHorizontalGroup:
        return allowed & kAllowHorizontalGroup;
    case cmd::kNewVerticalGroup:
        return allowed & kAllowVerticalGroup;
    case cmd::kMoveToPreviousGroup:
        return allowed & kAllowPreviousGroup;
    case cmd::kMoveToNextGroup:
        return allowed & kAllowNextGroup;
    default:
        return false;
    }
}

}  // namespace workbench
