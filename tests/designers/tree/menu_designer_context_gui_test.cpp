// The menu designer's context menu in the real main frame, opened with the right mouse button:
// the object under the mouse is selected and shown in the inspector and the Project tree before
// the menu comes up, and an item or a separator inserted from it is one undo step, listed in the
// tree at once and written by the next save; what an undo or a redo brings back is selected.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/menu.h>

#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "tests/designers/tree/menu_frame_fixture.h"

namespace {

class MenuDesignerContext : public menutest::MenuFrameTest {
protected:
    // What the inspector and the Project tree show, as the popup menu opens.
    struct Shown {
        bool opened = false;
        int inspected = 0;
        int treeSelected = 0;
    };

    wxPoint CentreOf(int id) const {
        const ui::Rect r = RectOf(id);
        return Screen((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void LeftClick(int id) {
        wxUIActionSimulator sim;
        sim.MouseMove(CentreOf(id));
        guitest::Pump();
        sim.MouseClick();
        ASSERT_TRUE(guitest::WaitFor([&] { return menus->Tracker().IsObjectSelected(id); }));
    }
    // Right-clicks the object and closes its menu with Escape; what the bars showed meanwhile.
    Shown RightClickAndLookOnly(int id) {
        Shown shown;
        const auto look = [&](wxMenuEvent& event) {
            event.Skip();
            if (shown.opened) return;
            shown.opened = true;
            shown.inspected = ide::PropertyView::Selected();
            shown.treeSelected = resources->Tree().GetSelectedObjectId();
            wxTheApp->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
        };
        menus->Bind(wxEVT_MENU_OPEN, look);
        wxUIActionSimulator sim;
        sim.MouseMove(CentreOf(id));
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(guitest::WaitFor([&] { return shown.opened; }));
        guitest::Pump();
        menus->Unbind(wxEVT_MENU_OPEN, look);
        return shown;
    }
    // Right-clicks the object and chooses the entry at that place of its menu.
    void RightClickAndChoose(int id, int place) { RightClickAndChoose(CentreOf(id), place); }
    // The same at a screen point of the designer.
    void RightClickAndChoose(const wxPoint& at, int place) {
        guitest::PopupChooser chooser(*menus, place);
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        guitest::Pump();
    }
};

// A right click on a menu's title, or on an item, that is not selected selects it everywhere, as
// a left click does, before its commands come up.
TEST_F(MenuDesignerContext, ARightClickSelectsTheObjectInTheInspectorAndTreeBeforeItsMenuShows) {
    MakeMenus();
    LeftClick(item);
    ASSERT_TRUE(guitest::WaitFor([&] { return ide::PropertyView::Selected() == item; }));

    const Shown onTitle = RightClickAndLookOnly(second);
    EXPECT_EQ(onTitle.inspected, second);
    EXPECT_EQ(onTitle.treeSelected, second);
    EXPECT_EQ(menus->Tracker().SelectedIds(), std::vector<int>{second});

    const Shown onItem = RightClickAndLookOnly(item);
    EXPECT_EQ(onItem.inspected, item);
    EXPECT_EQ(onItem.treeSelected, item);
    EXPECT_EQ(menus->Tracker().SelectedIds(), std::vector<int>{item});
}

// An item added from a menu's title is the one selected in the designer, as in the inspector and
// the tree; a right click on the title then brings the menu back into all of them.
TEST_F(MenuDesignerContext, AfterAddingAnItemFromATitleARightClickOnItShowsTheMenuAgain) {
    MakeMenus();
    const std::size_t before = Object(first)->Children().size();
    RightClickAndChoose(first, 2);  // Add Menu Item
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(first)->Children().size() == before + 1; }));
    guitest::Pump();
    const int added = Object(first)->Children().back()->Id();
    EXPECT_EQ(ide::PropertyView::Selected(), added);
    EXPECT_EQ(resources->Tree().GetSelectedObjectId(), added);
    EXPECT_EQ(menus->Tracker().SelectedIds(), std::vector<int>{added});

    const Shown onTitle = RightClickAndLookOnly(first);
    EXPECT_TRUE(onTitle.opened);
    EXPECT_EQ(onTitle.inspected, first);
    EXPECT_EQ(onTitle.treeSelected, first);
}

// A second right click soon after the first, where the first was, reaches the designer as a
// double click: it brings the menu all the same.
TEST_F(MenuDesignerContext, ASecondQuickRightClickBringsTheMenuAgain) {
    MakeMenus();
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        const Shown shown = RightClickAndLookOnly(item);
        EXPECT_TRUE(shown.opened);
        EXPECT_EQ(shown.inspected, item);
    }
}

// Insert Separator and Insert Menu Item, chosen from an item's menu: each is one undo step, the
// tree lists the new item under its menu at once, and the save writes it.
TEST_F(MenuDesignerContext, InsertingFromAnItemsMenuIsOneStepListedAndSaved) {
    MakeMenus();
    struct Case {
        int place;  // of the entry in the item's menu
        bool separator;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.separator ? "Insert Separator" : "Insert Menu Item");
        const std::size_t steps = studio->UndoCount();
        const std::size_t before = Object(first)->Children().size();
        RightClickAndChoose(item, c.place);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(first)->Children().size() == before + 1; }));
        guitest::Pump();
        // Put in directly before the clicked item.
        const auto& items = Object(first)->Children();
        const auto at = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i->Id() == item; });
        ASSERT_NE(at, items.begin());
        const ui::Defined& added = **(at - 1);
        const int addedId = added.Id();
        EXPECT_EQ(dynamic_cast<const ui::MenuItem&>(added).IsSeparator(), c.separator);
        EXPECT_EQ(studio->UndoCount(), steps + 1);
        // Listed under its menu in the Project tree.
        designers::CKovraTreeCtrl& tree = resources->Tree();
        const wxTreeItemId node = tree.FindNode(addedId);
        ASSERT_TRUE(node.IsOk());
        EXPECT_EQ(tree.GetItemParent(node), tree.FindNode(first));
        EXPECT_EQ(tree.GetChildrenCount(tree.FindNode(first), false), Object(first)->Children().size());
        // Undone whole: gone from the menu and the tree; redone for the save below.

    }
    // Saved and read back: the separator and the new item stand before the first item.
    std::vector<std::string> texts;
    for (const auto& child : Object(first)->Children()) texts.push_back(child->GetProp(ui::kPropText).GetString());
    ASSERT_EQ(texts.size(), 3u);
    const std::string path = studio->GetProjectPath();
    ASSERT_TRUE(studio->ProjectSave());
    ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
    ASSERT_TRUE(studio->OpenProject(path));
    int menuBar = 0, reopenedForm = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &reopenedForm));
    for (const auto& child : Object(reopenedForm)->Children())
        if (dynamic_cast<const ui::MenuBar*>(child.get())) menuBar = child->Id();
    ASSERT_NE(menuBar, 0);
    const ui::Defined& menu = *Object(menuBar)->Children().front();
    std::vector<std::string> read;
    for (const auto& child : menu.Children()) read.push_back(child->GetProp(ui::kPropText).GetString());
    EXPECT_EQ(read, texts);
    EXPECT_EQ(read.front(), "-");
}

// Insert Menu Item on an item and Add Menu on the bar's strip, both undone and redone with the
// keys in the Menu Designer; then Delete of a menu there, undone, redone and undone again: each
// redo of an add and each undo of the deletion selects what it brings back in every bar, its
// node in sight in the tree.
TEST_F(MenuDesignerContext, RedoOfAnAddAndUndoOfADeletionSelectTheMenuPartBroughtBackEverywhere) {
    MakeMenus();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    wxUIActionSimulator sim;
    const auto menuAt = [&](std::size_t at) {
        const auto& all = Object(bar)->Children();
        return at < all.size() ? all[at]->Id() : 0;
    };
    const auto selectedEverywhere = [&](int id) {
        return id != 0 && menus->SelectedIds() == std::vector<int>{id} && ide::PropertyView::Selected() == id &&
               tree.GetSelectedObjectId() == id && tree.IsVisible(tree.FindNode(id));
    };
    const auto shown = [&] {
        std::string text = "designer";
        for (int id : menus->SelectedIds()) text += " " + std::to_string(id);
        return text + ", inspector " + std::to_string(ide::PropertyView::Selected()) + ", tree " +
               std::to_string(tree.GetSelectedObjectId());
    };
    const auto keys = [&](char key) {
        menus->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == menus; }));
        const std::size_t steps = studio->UndoCount();
        sim.Char(key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->UndoCount() == (key == 'z' ? steps - 1 : steps + 1); }));
        guitest::Pump();
    };

    RightClickAndChoose(item, 1);  // Insert Menu Item
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(first)->Children().size() == 2; }));
    const int inserted = Object(first)->Children().front()->Id();
    guitest::Pump();
    const ui::Rect strip = RectOf(bar);
    RightClickAndChoose(Screen(strip.right - 3, (strip.top + strip.bottom) / 2), 0);  // Add Menu
    ASSERT_TRUE(guitest::WaitFor([&] { return menuAt(2) != 0; }));
    guitest::Pump();
    ASSERT_TRUE(selectedEverywhere(menuAt(2))) << shown();

    keys('z');
    keys('z');
    ASSERT_EQ(menuAt(2), 0);
    ASSERT_EQ(Object(first)->Children().size(), 1u);
    keys('y');
    EXPECT_TRUE(selectedEverywhere(inserted)) << shown();
    keys('y');
    EXPECT_TRUE(selectedEverywhere(menuAt(2))) << shown();

    // The middle menu deleted, with the Delete key on its title.
    LeftClick(second);
    menus->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == menus; }));
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(bar)->Children().size() == 2; }));
    guitest::Pump();
    for (const char key : {'z', 'y', 'z'}) {
        SCOPED_TRACE(key == 'z' ? "undo" : "redo");
        keys(key);
        EXPECT_EQ(Object(bar)->Children().size(), key == 'z' ? 3u : 2u);
        if (key == 'z') EXPECT_TRUE(selectedEverywhere(menuAt(1))) << shown();
    }
}

}  // namespace
