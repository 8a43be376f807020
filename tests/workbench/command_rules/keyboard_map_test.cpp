// The keyboard map's rows, its filters and what Copy and Print write.
#include "kovra/workbench/frame/keyboard_map.h"

#include <gtest/gtest.h>

namespace {

using workbench::KeyboardMap;
using workbench::KeyboardMapRow;

KeyboardMap Sample() {
    KeyboardMap map;
    map.AddEntry("File", "&Save\tCtrl+S", "Saves the active source file");
    map.AddEntry("File", "Save &As...", "");
    map.AddEntry("Edit", "Cu&t\tCtrl+X", "Moves the selection to the clipboard");
    map.AddEntry("Edit", "Copy && Paste", "R&D");
    map.AddKeys("Edit", "Cut", "Shift+Delete");
    map.AddKeys("Edit", "Cut", "Ctrl+X");  // named by the menu already
    return map;
}

TEST(KeyboardMap, RowsTakeTheMenusTextsWithoutMarksAndGatherEveryKey) {
    const KeyboardMap map = Sample();
    const std::vector<KeyboardMapRow> expected{
        {"File", "Save", "Saves the active source file", "Ctrl+S"},
        {"File", "Save As...", "Save As...", ""},
        {"Edit", "Cut", "Moves the selection to the clipboard", "Ctrl+X, Shift+Delete"},
        {"Edit", "Copy & Paste", "R&D", ""},
    };
    EXPECT_EQ(map.Rows(), expected);
    EXPECT_EQ(map.Categories(), (std::vector<std::string>{KeyboardMap::kAllCategories, "File", "Edit"}));
}

TEST(KeyboardMap, KeysAreSpelledAsTheMenusShowThem) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"Ctrl+Shift+O", "Shift+Ctrl+O"}, {"Alt+Shift+0", "Shift+Alt+0"}, {"Ctrl+Alt+Shift+K", "Shift+Ctrl+Alt+K"},
        {"Ctrl+Alt+K", "Ctrl+Alt+K"},     {"Shift+Delete", "Shift+Delete"}, {"F7", "F7"},
        {"Ctrl++", "Ctrl++"},             {"Shift+", "Shift+"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyboardMap::SpelledAsMenus(c.given), c.shown) << c.given;
}

TEST(KeyboardMap, FiltersByCategoryAndByTextInAnyColumn) {
    const KeyboardMap map = Sample();
    struct Case {
        std::string category, text;
        std::vector<std::string> commands;
    };
    const std::vector<Case> cases{
        {KeyboardMap::kAllCategories, "", {"Save", "Save As...", "Cut", "Copy & Paste"}},
        {"", "", {"Save", "Save As...", "Cut", "Copy & Paste"}},
        {"Edit", "", {"Cut", "Copy & Paste"}},
        {KeyboardMap::kAllCategories, "save", {"Save", "Save As..."}},  // the command, any case
        {KeyboardMap::kAllCategories, "CLIPBOARD", {"Cut"}},            // the description
        {KeyboardMap::kAllCategories, "shift+del", {"Cut"}},            // the keys
        {"File", "clipboard", {}},
        {"Help", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> commands;
        for (const KeyboardMapRow& row : map.Filter(c.category, c.text)) commands.push_back(row.command);
        EXPECT_EQ(commands, c.commands) << c.category << " / " << c.text;
    }
}

TEST(KeyboardMap, CopyWritesTabSeparatedLinesAndPrintAnEscapedTable) {
    const KeyboardMap map = Sample();
    const auto edit = map.Filter("Edit", "");
    EXPECT_EQ(KeyboardMap::AsText(edit),
              "Category\tCommand\tDescription\tKeys\n"
              "Edit\tCut\tMoves the selection to the clipboard\tCtrl+X, Shift+Delete\n"
              "Edit\tCopy & Paste\tR&D\t\n");
    const std::string html = KeyboardMap::AsHtml(edit, "Keys <all>");
    EXPECT_NE(html.find("<h3>Keys &lt;all&gt;</h3>"), std::string::npos);
    EXPECT_NE(html.find("<td>Copy &amp; Paste</td><td>R&amp;D</td>"), std::string::npos);
    EXPECT_EQ(html.find("<td>Save</td>"), std::string::npos);
}

}  // namespace
