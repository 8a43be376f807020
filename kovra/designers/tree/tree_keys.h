// What a key pressed in a project tree does, by the key, its modifiers and the kind of the
// selected item. Plain code, so the table is tested without a display.
#pragma once

namespace designers {

enum class TreeKeyAction {
    Default,      // the tree's own handling (moving the selection quietly, ...)
    GotoSymbol,   // then the default handling
    ContextMenu,  // at the item, then the default handling
    MoveUp,
    MoveDown,
    Activate,  // announce the object to every other bar
    Delete,
};

enum class TreeKey { Enter, Space, Up, Down, Delete, Other };

TreeKeyAction TreeKeyActionFor(TreeKey key, bool ctrl, bool hasSelection, bool symbolItem);

}  // namespace designers
