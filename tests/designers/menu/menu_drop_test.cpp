/*
 * Checks how menus and their items are rearranged by dragging and pasting. Each test starts from a
 * laid-out bar with Edit (Undo, Cut) and View (Zoom), moves an object's rectangle to where a drag
 * would leave it, and calls the drop or sort function, which works out the new order from the
 * rectangles. The outcome is read from the order of children and their parents. The last tests
 * cover finding the bar from any object in it and pasting copied objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kovra/designers/form/clipboard_text.h"
#include "kovra/designers/menu/menu_drop.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"

namespace designers {
namespace {

class MenuDrop : public ::testing::Test {
protected:
    void SetUp() override {
        edit = AddMenu("Edit");
        undo = AddItem(*edit, "Undo");
        cut = AddItem(*edit, "Cut");
        view = AddMenu("View");
        zoom = AddItem(*view, "Zoom");
        // Has to come after all menus and items are added, since the tests compute their drop
        // points from the resulting rectangles.
        bar.Layout();
    }
    // The bar takes ownership; the returned pointer is borrowed from it.
    ui::Menu* AddMenu(const std::string& title) {
        auto* menu = dynamic_cast<ui::Menu*>(bar.AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByClassName("ui::Menu"))));
        menu->SetString(ui::kPropText, title);
        return menu;
    }
    static ui::MenuItem* AddItem(ui::Menu& menu, const std::string& text) {
        auto* item = dynamic_cast<ui::MenuItem*>(menu.AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByClassName("ui::MenuItem"))));
        item->SetString(ui::kPropText, text);
        return item;
    }
    // Puts the item's horizontal centre at cx and its vertical centre at cy.
    static void PlaceCentre(ui::IDrawable& object, int cx, int cy) {
        const ui::Rect r = object.GetRect();
        const int w = r.Width(), h = r.Height();
        // The right and bottom edges are derived from the left and top, so an odd size is kept:
        // width 41 centred at 100 gives 80 to 121, whose integer centre is again 100.
        object.SetRect({cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h});
        ASSERT_EQ((object.GetRect().left + object.GetRect().right) / 2, cx);
    }

    ui::MenuBar bar;
    ui::Menu* edit = nullptr;
    ui::Menu* view = nullptr;
    ui::MenuItem* undo = nullptr;
    ui::MenuItem* cut = nullptr;
    ui::MenuItem* zoom = nullptr;
};

TEST_F(MenuDrop, AnItemDroppedOnAnotherMenuMovesThereByHeight) {
    const ui::Rect v = view->GetRect();
    // A centre 3 below Zoom's bottom edge puts Undo after Zoom, at index 1.
    PlaceCentre(*undo, (v.left + v.right) / 2, zoom->GetRect().bottom + 3);
    const MenuDropResult result = DropMenuItems(bar, {undo});
    EXPECT_EQ(result.firstMovedId, undo->Id());
    EXPECT_EQ(result.oldParentId, edit->Id());
    EXPECT_EQ(result.newMenuId, view->Id());
    ASSERT_EQ(view->Children().size(), 2u);
    EXPECT_EQ(view->Children()[0].get(), zoom);
    EXPECT_EQ(view->Children()[1].get(), undo);
    EXPECT_EQ(undo->Parent(), view);
}

TEST_F(MenuDrop, ACentreExactlyOnAnEdgeMovesNothing) {
    // Both side edges of View count as outside it, so Undo stays in Edit and the second pass
    // starts from the same state.
    for (int edge : {view->GetRect().left, view->GetRect().right}) {
        PlaceCentre(*undo, edge, 30);
        EXPECT_EQ(DropMenuItems(bar, {undo}).firstMovedId, 0);
        EXPECT_EQ(undo->Parent(), edit);
    }
}

TEST_F(MenuDrop, DroppingWithinItsMenuReordersIt) {
    const ui::Rect e = edit->GetRect();
    PlaceCentre(*undo, (e.left + e.right) / 2, cut->GetRect().bottom + 2);
    const MenuOrder before = MenuOrderOf(bar);
    // Zero does not mean that nothing changed: it reports only moves to another menu. The
    // reordering shows up by comparing the menu order from before and after.
    EXPECT_EQ(DropMenuItems(bar, {undo}).firstMovedId, 0);
    EXPECT_EQ(edit->Children()[0].get(), cut);
    EXPECT_NE(MenuOrderOf(bar), before);
}

TEST_F(MenuDrop, AMenuDroppedInTheStripTakesItsPlaceAndBelowItStays) {
    const ui::Rect v = view->GetRect();
    ui::Rect moved = edit->GetRect();
    // Edit's rectangle shifted to begin one past View's right edge, with its width and height
    // kept.
    moved = {v.right + 1, moved.top, v.right + 1 + moved.Width(), moved.bottom};
    // The same horizontal place but with the top at 60, below the strip, so the first sort must
    // refuse and leave Edit in front.
    edit->SetRect({moved.left, 60, moved.right, 60 + moved.Height()});
    EXPECT_FALSE(SortMenusIfInStrip(bar, edit->GetRect()));
    EXPECT_EQ(bar.Children()[0].get(), edit);
    edit->SetRect(moved);
    EXPECT_TRUE(SortMenusIfInStrip(bar, edit->GetRect()));
    EXPECT_EQ(bar.Children()[0].get(), view);
}

TEST_F(MenuDrop, TheOwningMenuBar) {
    EXPECT_EQ(FindOwningMenuBar(&bar), &bar);
    EXPECT_EQ(FindOwningMenuBar(edit), &bar);
    EXPECT_EQ(FindOwningMenuBar(undo), &bar);
    EXPECT_EQ(FindOwningMenuBar(nullptr), nullptr);
    // An item without a parent belongs to no bar, and the search ends with null.
    auto loose = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("ui::MenuItem"));
    EXPECT_EQ(FindOwningMenuBar(loose.get()), nullptr);
}

TEST_F(MenuDrop, PastedItemsGoToTheEndOfTheFirstMenuAndMenusToTheBar) {
    // Zoom is copied twice, once by itself and once inside View. The lone item goes to Edit, the
    // first menu, though it came from View; the copied menu brings its own Zoom to the bar.
    const std::string text = CopyText({zoom, view});
    auto container = ReadClipboardContainer(text);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(HoldsOnlyMenuObjects(*container));
    const auto pasted = PasteMenuObjects(std::move(container), bar, {});
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(edit->Children().size(), 3u);
    EXPECT_EQ(edit->Children().back()->Id(), pasted[0]);
    EXPECT_EQ(bar.Children().size(), 3u);
    EXPECT_EQ(bar.Children().back()->Id(), pasted[1]);
    EXPECT_EQ(bar.Children().back()->Children().size(), 1u);
}

}  // namespace
}  // namespace designers
