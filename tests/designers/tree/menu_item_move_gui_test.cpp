// The real main frame with the sample project: a menu item dragged in the menu designer onto
// another menu is shown at once where it went, in the designer and in the Project tree.
#include <gtest/gtest.h>

#include "tests/designers/tree/menu_frame_fixture.h"

namespace {

using MenuItemMove = menutest::MenuFrameTest;

TEST_F(MenuItemMove, AnItemDraggedToAnotherMenuIsDrawnThereAndListedOnceUnderIt) {
    wxInitAllImageHandlers();
    MakeMenus();
    const ui::Rect from = RectOf(item);
    const ui::Rect to = RectOf(second);
    wxUIActionSimulator sim;
    sim.MouseMove(Screen((from.left + from.right) / 2, (from.top + from.bottom) / 2));
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    // Across to the second menu's column, a step at a time as a hand moves.
    const int across = (to.left + to.right) / 2 - (from.left + from.right) / 2;
    for (int step = 1; step <= 5; ++step) {
        sim.MouseMove(Screen((from.left + from.right) / 2 + across * step / 5, (from.top + from.bottom) / 2));
        guitest::Pump();
    }
    sim.MouseUp();
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(item)->Parent()->Id() == second; }));
    guitest::Pump();

    // The designer draws the item after (over) its new menu's box, as the menu's own row.
    EXPECT_GT(DrawnAt(item), DrawnAt(second));
    EXPECT_GT(DrawnAt(second), DrawnAt(first));
    menus->Update();
    EXPECT_GT(TextPixelsShown(item, (tmp / "moved.png").string()), 0);
    // The Project tree lists it once, under its new menu; the old menu is left empty.
    designers::CKovraTreeCtrl& tree = resources->Tree();
    EXPECT_EQ(ItemsOf(item), 1);
    const wxTreeItemId node = tree.FindNode(item);
    ASSERT_TRUE(node.IsOk());
    EXPECT_EQ(tree.GetItemParent(node), tree.FindNode(second));
    EXPECT_EQ(tree.GetChildrenCount(tree.FindNode(first)), 0u);
    EXPECT_EQ(tree.GetSelectedObjectId(), item);
}

}  // namespace
