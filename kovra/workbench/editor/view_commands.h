// The commands of a source editor (its context menu, and the keys that reach the same
// commands): their ids, their texts and the order of the context menu.
#pragma once

#include <span>

namespace workbench::viewcmd {

inline constexpr int kListSymbols = 229;
inline constexpr int kParameterInfo = 230;
inline constexpr int kFindDefinition = 231;
inline constexpr int kToggleAllOutlining = 278;
inline constexpr int kToggleSelection = 279;
inline constexpr int kCollapseToDefinitions = 280;
inline constexpr int kGotoLine = 35008;
inline constexpr int kToggleBookmark = 37223;
inline constexpr int kNextBookmark = 37224;
inline constexpr int kPreviousBookmark = 37225;
inline constexpr int kClearBookmarks = 37226;
inline constexpr int kFindCurrentWord = 37227;
inline constexpr int kFind = 57636;
inline constexpr int kFindNext = 57640;
inline constexpr int kFindPrevious = 37126;
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kSelectAll = 57642;
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;

struct MenuEntry {
    int command;       // 0: a separator
    const char* text;  // with its "&" mnemonic and, after a tab, its key
};

// The editor's context menu, top to bottom.
std::span<const MenuEntry> ContextMenu();

// The command a key (a wx key code) with these modifiers gives in the editor; 0 for none.
int KeyCommand(int key, bool ctrl, bool shift, bool alt);

}  // namespace workbench::viewcmd
