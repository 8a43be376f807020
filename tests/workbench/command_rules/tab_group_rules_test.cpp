// Which entries the editor area's tab menu offers, and how the frame's rules answer them.
#include "kovra/workbench/frame/tab_group_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "kovra/workbench/frame/command_rules.h"

namespace {

using namespace workbench;
namespace cmd = workbench::cmd;

TEST(TabGroupRules, TheMenuOffersWhatTheGroupsAllow) {
    using O = GroupOrientation;
    struct Case {
        const char* name;
        TabGroupState state;
        std::vector<int> menu;
    };
    const int close = cmd::kTabClose, horizontal = cmd::kNewHorizontalGroup, vertical = cmd::kNewVerticalGroup,
              previous = cmd::kMoveToPreviousGroup, next = cmd::kMoveToNextGroup;
    const std::vector<Case> cases{
        {"one tab: nothing to leave behind", {1, 0, 1, O::None}, {close}},
        {"two tabs in one group: both directions", {1, 0, 2, O::None}, {close, horizontal, vertical}},
        {"first of two side by side", {2, 0, 3, O::Vertical}, {close, vertical, next}},
        {"last of two side by side, alone", {2, 1, 1, O::Vertical}, {close, previous}},
        {"middle of three stacked", {3, 1, 2, O::Horizontal}, {close, horizontal, previous, next}},
        {"last of three stacked", {3, 2, 4, O::Horizontal}, {close, horizontal, previous}},
    };
    for (const Case& c : cases) EXPECT_EQ(TabGroupRules::MenuCommands(c.state), c.menu) << c.name;

    // No editor: the menu's entries cannot act.
    for (int command : {close, horizontal, vertical, previous, next}) EXPECT_FALSE(TabGroupRules::IsEnabled(command, {}));
}

TEST(TabGroupRules, TheFrameRulesAnswerTheTabMenuTheWindowListAndTheDialogs) {
    CommandState state;
    state.editorCount = 3;
    state.tabGroups = {2, 0, 2, GroupOrientation::Vertical};
    EXPECT_TRUE(CommandRules::IsEnabled(cmd::kTabClose, state));
    EXPECT_TRUE(CommandRules::IsEnabled(cmd::kNewVerticalGroup, state));
    EXPECT_FALSE(CommandRules::IsEnabled(cmd::kNewHorizontalGroup, state));
    EXPECT_FALSE(CommandRules::IsEnabled(cmd::kMoveToPreviousGroup, state));
    EXPECT_TRUE(CommandRules::IsEnabled(cmd::kMoveToNextGroup, state));
    // One entry of the Window menu per open editor.
    EXPECT_TRUE(CommandRules::IsEnabled(cmd::kWindowFirst + 2, state));
    EXPECT_FALSE(CommandRules::IsEnabled(cmd::kWindowFirst + 3, state));
    for (int command : {cmd::kWindowsDialog, cmd::kKeyboardMap}) {
        EXPECT_TRUE(CommandRules::IsFrameCommand(command));
        EXPECT_TRUE(CommandRules::IsEnabled(command, CommandState{}));
    }
}

}  // namespace
