/*
 * Checks two tables of the editor's commands: the one from keys to commands and the context menu.
 * Both use the command number 0 for "none": KeyCommand returns it for keys it leaves alone, and a
 * menu entry carrying it is a separator. Each real menu command must also have a description for
 * the status bar.
 */
#include "kovra/workbench/editor/view_commands.h"
#include "kovra/workbench/frame/command_descriptions.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <set>

using namespace workbench::viewcmd;

TEST(EditorKeys, GiveTheEditorsCommands) {
    struct Case {
        int key;
        // Modifiers must match exactly: Ctrl+D collapses to definitions, but Ctrl+Shift+D gives 0.
        bool ctrl, shift, alt;
        int command;
    } cases[] = {
        {WXK_F2, true, false, false, kToggleBookmark},    {WXK_F2, false, false, false, kNextBookmark},
        {WXK_F2, false, true, false, kPreviousBookmark},  {WXK_F2, false, false, true, kClearBookmarks},
        {WXK_F3, false, false, false, kFindNext},         {WXK_F3, false, true, false, kFindPrevious},
        {WXK_F3, true, false, false, kFindCurrentWord},   {'F', true, false, false, kFind},
        {WXK_SPACE, true, false, false, kListSymbols},    {WXK_SPACE, true, true, false, kParameterInfo},
        {'T', true, false, false, kToggleSelection},      {'T', true, true, false, kToggleAllOutlining},
        {'D', true, false, false, kCollapseToDefinitions}, {'G', true, false, false, kGotoLine},
        {'\'', true, false, false, kFindDefinition},
        // Keys that stay the control's own, or nobody's.
        {'F', false, false, false, 0}, {'D', true, true, false, 0}, {'G', true, false, true, 0},
        {WXK_SPACE, false, false, false, 0}, {'C', true, false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCommand(c.key, c.ctrl, c.shift, c.alt), c.command)
            << c.key << (c.ctrl ? " ctrl" : "") << (c.shift ? " shift" : "") << (c.alt ? " alt" : "");
}

TEST(EditorContextMenu, HoldsEachCommandOnceWithItsKeyAndNoEmptyGroup) {
    std::set<int> seen;
    bool previousWasSeparator = true;  // a separator may not open the menu
    for (const MenuEntry& entry : ContextMenu()) {
        if (entry.command == 0) {
            EXPECT_FALSE(previousWasSeparator) << "two separators in a row, or one at the top";
            previousWasSeparator = true;
            continue;
        }
        previousWasSeparator = false;
        // insert reports false in second when the command is already in the set, which exposes a
        // duplicate entry.
        EXPECT_TRUE(seen.insert(entry.command).second) << entry.text;
        // What the status bar says while the entry is highlighted.
        EXPECT_STRNE(workbench::CommandDescription(entry.command), "") << entry.text;
        // A std::string cannot be built from a null pointer, so the test ends here if the text is
        // null. The tab looked for next separates the label from its key.
        ASSERT_NE(entry.text, nullptr);
        EXPECT_NE(std::string(entry.text).find('\t'), std::string::npos) << entry.text;
    }
    // Fails if the menu ends in a separator, and also if it is empty, since the flag starts as
    // true.
    EXPECT_FALSE(previousWasSeparator);
    // Separators are not counted; adding or removing a menu command means changing this number.
    EXPECT_EQ(seen.size(), 21u);
}
