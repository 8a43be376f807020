// Where a test's mouse goes to click a project tree's item as a developer does.
#pragma once

#include <wx/gdicmn.h>

#include "kovra/designers/tree/kovra_tree_ctrl.h"
#include "tests/gui_support/gui_test.h"

namespace treetest {

// The screen point at the middle of the item's text, once the tree has scrolled it into view.
inline wxPoint ItemPoint(designers::CKovraTreeCtrl& tree, const wxTreeItemId& item) {
    tree.EnsureVisible(item);
    guitest::Pump();
    wxRect rect;
    tree.GetBoundingRect(item, rect, true);
    return tree.ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
}

// The same for the item of the object with that id.
inline wxPoint ItemPoint(designers::CKovraTreeCtrl& tree, int id) { return ItemPoint(tree, tree.FindNode(id)); }

}  // namespace treetest
