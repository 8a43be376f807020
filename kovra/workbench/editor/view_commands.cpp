/*
 * Holds the context menu as a fixed table and maps key presses to the same command ids. The two
 * are separate, so a key shown in a menu text works through KeyCommand only if it has a case
 * there.
 */
#include "kovra/workbench/editor/view_commands.h"

#include <wx/defs.h>

namespace workbench::viewcmd {

std::span<const MenuEntry> ContextMenu() {
    // Static, because the returned span points into the table and must outlive the call.
    static constexpr MenuEntry kMenu[] = {
        {kUndo, "&Undo\tCtrl+Z"},
        {kRedo, "&Redo\tCtrl+Y"},
        {0, nullptr},
        {kCut, "Cu&t\tCtrl+X"},
        {kCopy, "&Copy\tCtrl+C"},
        {kPaste, "&Paste\tCtrl+V"},
        {kSelectAll, "Select &All\tCtrl+A"},
        {0, nullptr},
        {kListSymbols, "List &Symbols\tCtrl+Space"},
        {kParameterInfo, "Para&meter Info\tCtrl+Shift+Space"},
        {kFindDefinition, "Find &Definition\tCtrl-'"},
        {0, nullptr},
        {kFind, "&Find...\tCtrl+F"},
        {kFindNext, "Find &Next\tF3"},
        {kFindPrevious, "Find Previous\tShift+F3"},
        {kFindCurrentWord, "Find Current Word\tCtrl+F3"},
        {0, nullptr},
        {kToggleBookmark, "Toggle Bookmark\tCtrl+F2"},
        {kNextBookmark, "Next Bookmark\tF2"},
        {kPreviousBookmark, "Previous Bookmark\tShift+F2"},
        {kClearBookmarks, "Clear All Bookmarks\tAlt+F2"},
        {0, nullptr},
        {kToggleAllOutlining, "Toggle &All Outlining\tCtrl-Shift-T"},
        {kToggleSelection, "Toggle &Selection\tCtrl-T"},
        {kCollapseToDefinitions, "Collapse to &Definitions\tCtrl-D"},
        {0, nullptr},
        {kGotoLine, "&Goto...\tCtrl+G"},
    };
    return kMenu;
}

// The order of the tests decides between modifiers. On F2, Alt wins over Ctrl and Ctrl over Shift;
// F3 ignores Alt. The remaining keys need Ctrl without Alt. Undo, redo, the clipboard commands and
// Select All have no case here and give 0.
int KeyCommand(int key, bool ctrl, bool shift, bool alt) {
    if (key == WXK_F2) {
        if (alt) return kClearBookmarks;
        if (ctrl) return kToggleBookmark;
        return shift ? kPreviousBookmark : kNextBookmark;
    }
    if (key == WXK_F3) {
        if (ctrl) return kFindCurrentWord;
        return shift ? kFindPrevious : kFindNext;
    }
    if (!ctrl || alt) return 0;
    // Letters are compared as upper-case codes, so 'd' would fall through to 0. Shift picks the
    // second command for the space bar and T, and cancels the command for the others.
    switch (key) {
        case WXK_SPACE:
            return shift ? kParameterInfo : kListSymbols;
        case 'T':
            return shift ? kToggleAllOutlining : kToggleSelection;
        case '\'':
        case '"':
            return shift ? 0 : kFindDefinition;
        case 'D':
            return shift ? 0 : kCollapseToDefinitions;
        case 'G':
            return shift ? 0 : kGotoLine;
        case 'F':
            return shift ? 0 : kFind;
        default:
            return 0;
    }
}

}  // namespace workbench::viewcmd
