/*
 * Picks the action for a key by a chain of tests in which the first match wins, so their order is
 * part of the rules.
 */
#include "kovra/designers/tree/tree_keys.h"

namespace designers {

TreeKeyAction TreeKeyActionFor(TreeKey key, bool ctrl, bool hasSelection, bool symbolItem) {
    if (!hasSelection) return TreeKeyAction::Default;
    if (key == TreeKey::Space && ctrl) return TreeKeyAction::ContextMenu;
    // Symbol items stop here, so Delete or Ctrl+Up never reaches the object actions below.
    if (symbolItem) return key == TreeKey::Enter ? TreeKeyAction::GotoSymbol : TreeKeyAction::Default;
    if (ctrl && key == TreeKey::Up) return TreeKeyAction::MoveUp;
    if (ctrl && key == TreeKey::Down) return TreeKeyAction::MoveDown;
    if (key == TreeKey::Enter) return TreeKeyAction::Activate;
    if (key == TreeKey::Delete) return TreeKeyAction::Delete;
    return TreeKeyAction::Default;
}

}  // namespace designers
