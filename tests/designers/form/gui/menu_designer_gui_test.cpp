/*
 * Drives the menu designer with simulated mouse and keys and checks what reaches the model, the
 * layout and the undo list. The fixture's set-up gives the menu bar a second menu with one item,
 * so that items and whole menus have somewhere to be dragged. The tests take the undo count, make
 * a gesture or run a command, and where the mouse or keys are simulated they wait for the outcome
 * before comparing. A gesture that changes something must add exactly one step, a drop that
 * springs back none. The journal shows which calls the other views received.
 */
#include <gtest/gtest.h>

#include "designer_fixture.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/project/services/ide_dispatch.h"

namespace designers::test {
namespace {

class MenuDesignerGui : public DesignerGuiTest {
protected:
    void SetUp() override {
        DesignerGuiTest::SetUp();
        // The Edit menu is found as the parent of its Undo item, so the fixture needs no id of its
        // own for it.
        editMenu = Object(kUndoItem)->Parent()->Id();
        // Dispatching an add action returns the new object's id, or 0 on failure. The assertion
        // has to come first, because this id is the parent of the item added next.
        viewMenu = IdeDispatch(ide::kFormDesignerBar, kActionAddMenu, kMenuBar, 0, 0);
        ASSERT_NE(viewMenu, 0);
        Object(viewMenu)->SetString(ui::kPropText, "View");
        zoomItem = IdeDispatch(ide::kFormDesignerBar, kActionAddMenuItem, viewMenu, 0, 0);
        ASSERT_NE(zoomItem, 0);
        Object(zoomItem)->SetString(ui::kPropText, "Zoom");
        // The texts above are set straight on the model, so the state is checkpointed here, before
        // a test reads its undo count.
        studio->CheckPoint(0);
        ASSERT_TRUE(menus->ShowObjectOf(kMenuBar));
        // The bar shown is selected; each test selects what it works on.
        menus->Tracker().ClearSelection();
        guitest::Pump();
        // Cleared last, after the pending events have run, so that calls made during set-up cannot
        // satisfy a test that searches the journal.
        journal.clear();
    }
    // The window point of a form point at the designers' zoom.
    wxPoint At(int x, int y) const { return wxPoint(x * designer->Zoom() + 1, y * designer->Zoom() + 1); }
    // The middle is taken in form units, rounded down, and then scaled. At zoom 2 a rectangle {10,
    // 10, 50, 22} has its middle at (30, 16), which gives window point (61, 33).
    wxPoint CentreOf(int id) {
        const ui::Rect r = RectOf(id);
        return At((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    int editMenu = 0;
    int viewMenu = 0;
    int zoomItem = 0;
};

TEST_F(MenuDesignerGui, AnItemDraggedOntoAnotherMenuChangesMenusAsOneUndoStep) {
    const std::size_t steps = studio->UndoCount();
    const ui::Rect view = RectOf(viewMenu);
    const ui::Rect zoom = RectOf(zoomItem);
    // Across, the middle of the View menu; down, 4 form units under Zoom, so that the drop lands
    // after Zoom and not before it.
    const wxPoint target = At((view.left + view.right) / 2, zoom.bottom + 4);
    // The drag passes a point halfway across, already at the target's height, before it reaches
    // the target.
    Drag(menus, CentreOf(kUndoItem), {wxPoint((CentreOf(kUndoItem).x + target.x) / 2, target.y), target});
    ASSERT_TRUE(guitest::WaitFor([this] { return Object(kUndoItem)->Parent()->Id() == viewMenu; }));
    ASSERT_EQ(Object(viewMenu)->Children().size(), 2u);
    EXPECT_EQ(Object(viewMenu)->Children()[1]->Id(), kUndoItem);  // below Zoom, where it was dropped
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), Call("res", "SelectNode", kUndoItem)), journal.end());
    // The item sits in the layout of its new menu.
    EXPECT_EQ(RectOf(kUndoItem).left, RectOf(viewMenu).left);
    // The item is looked up again by id after Undo, and must be back under the menu it came from.
    studio->Undo();
    EXPECT_EQ(Object(kUndoItem)->Parent()->Id(), editMenu);
}

TEST_F(MenuDesignerGui, ADropOnNoMenuSpringsBackAndRecordsNothing) {
    const std::size_t steps = studio->UndoCount();
    const ui::Rect before = RectOf(kUndoItem);
    Drag(menus, CentreOf(kUndoItem), {At(190, 90), At(195, 95)});
    // The model must stay as it is, so there is no change in it to wait for; the end of the drag
    // is what tells that the drop was handled.
    ASSERT_TRUE(guitest::WaitFor([this] { return !menus->Tracker().IsDragging(); }));
    EXPECT_EQ(Object(kUndoItem)->Parent()->Id(), editMenu);
    EXPECT_EQ(RectOf(kUndoItem), before);
    EXPECT_EQ(studio->UndoCount(), steps);
}

TEST_F(MenuDesignerGui, ReorderingWithinAMenuIsOneUndoStep) {
    const std::size_t steps = studio->UndoCount();
    const ui::Rect edit = RectOf(editMenu);
    const ui::Rect last = RectOf(Object(editMenu)->Children().back()->Id());
    // Both points lie on the Edit menu's middle line, at the bottom of its last item and 3 units
    // below, so the item goes behind the last one.
    Drag(menus, CentreOf(kUndoItem), {At((edit.left + edit.right) / 2, last.bottom), At((edit.left + edit.right) / 2, last.bottom + 3)});
    ASSERT_TRUE(guitest::WaitFor([this] { return Object(editMenu)->Children().back()->Id() == kUndoItem; }));
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    studio->Undo();
    EXPECT_EQ(Object(editMenu)->Children().front()->Id(), kUndoItem);
}

TEST_F(MenuDesignerGui, AMenuDraggedPastItsNeighbourInTheStripSwapsAndBelowItSpringsBack) {
    const std::size_t steps = studio->UndoCount();
    const wxPoint edit = CentreOf(editMenu);
    const ui::Rect view = RectOf(viewMenu);
    // Dropped below the strip: the order stays and the menu goes back to its place.
    Drag(menus, edit, {wxPoint(edit.x + 10, edit.y + 60), At(view.right + 10, 40)});
    ASSERT_TRUE(guitest::WaitFor([this] { return !menus->Tracker().IsDragging(); }));
    EXPECT_EQ(Object(kMenuBar)->Children().front()->Id(), editMenu);
    EXPECT_EQ(studio->UndoCount(), steps);
    // Dropped in the strip past its neighbour: the two change places, as one undo step.
    const wxPoint again = CentreOf(editMenu);
    // Only x is converted by At, because again.y is already in window pixels. Keeping y constant
    // keeps the drag inside the strip.
    Drag(menus, again, {wxPoint(again.x + 10, again.y), wxPoint(At(view.right + 10, 0).x, again.y)});
    ASSERT_TRUE(guitest::WaitFor([this] { return Object(kMenuBar)->Children().front()->Id() == viewMenu; }));
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_LT(RectOf(viewMenu).left, RectOf(editMenu).left);
}

TEST_F(MenuDesignerGui, InsertingASeparatorIsAnnouncedAndRecorded) {
    // The id is taken before the insertion, as the separator will then hold index 1 and this item
    // index 2.
    const int second = Object(editMenu)->Children()[1]->Id();
    const std::size_t steps = studio->UndoCount();
    menus->RunContextCommand(ui::MenuItem::kActionInsertSeparator, second, {0, 0});
    ui::Defined* menu = Object(editMenu);
    ASSERT_EQ(menu->Children().size(), 3u);
    ui::Defined* separator = menu->Children()[1].get();
    EXPECT_EQ(separator->GetProp(ui::kPropText).GetString(), "-");
    // The attributes are a set of bits, so the read-only one is masked out: a separator's name
    // cannot be edited.
    EXPECT_TRUE(separator->GetProp(ui::kPropName).Attributes() & ui::kAttrReadOnly);
    EXPECT_EQ(menu->Children()[2]->Id(), second);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), Call("res", "UpdateParentBranch", separator->Id())), journal.end());
    EXPECT_TRUE(menus->Tracker().ContainsObject(separator->Id()));

    // The new item goes in front of the one named by the command: Undo moves from index 0 to 1,
    // and the count from 3 to 4.
    menus->RunContextCommand(ui::MenuItem::kActionInsertMenuItem, kUndoItem, {0, 0});
    ASSERT_EQ(menu->Children().size(), 4u);
    EXPECT_EQ(menu->Children()[1]->Id(), kUndoItem);
    EXPECT_EQ(studio->UndoCount(), steps + 2);
}

TEST_F(MenuDesignerGui, ArrowKeysDoNothingAndDeleteDeletesEverySelectedItem) {
    menus->Tracker().SelectObject(kUndoItem);
    const ui::Rect before = RectOf(kUndoItem);
    Focus(menus);
    sim.Char(WXK_RIGHT);
    guitest::Pump();
    EXPECT_EQ(RectOf(kUndoItem), before);
    // Select adds to the selection, so now both items of the Edit menu are selected and deleting
    // them must leave it empty.
    menus->Tracker().Select(menus->Tracker().FindRect(Object(editMenu)->Children()[1]->Id()));
    const std::size_t steps = studio->UndoCount();
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([this] { return Object(editMenu)->Children().empty(); }));
    // Two items go, but the key press counts as one step.
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

TEST_F(MenuDesignerGui, CopiedItemsPasteAtTheEndOfTheFirstMenu) {
    menus->Tracker().SelectObject(zoomItem);
    menus->Copy();
    ASSERT_TRUE(menus->CanPaste());
    const std::size_t steps = studio->UndoCount();
    const std::size_t items = Object(editMenu)->Children().size();
    menus->Paste();
    ASSERT_EQ(Object(editMenu)->Children().size(), items + 1);
    // Zoom was copied from the second menu, yet the paste goes to the end of the first one.
    EXPECT_EQ(Object(editMenu)->Children().back()->GetProp(ui::kPropText).GetString(), "Zoom");
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    // A copied form control is no menu object: nothing to paste here.
    designer->ShowObject(kTitleLabel);
    // This copy replaces the menu item copied above, which is why CanPaste turns false.
    designer->Copy();
    EXPECT_FALSE(menus->CanPaste());
}

}  // namespace
}  // namespace designers::test
