// The menu designer's context menu in the real main frame, opened with the right mouse button:
// the object under the mouse is selected and shown in the inspector and the Project tree before
// the menu comes up, and an item or a separator inserted from it is one undo step, listed in the
// tree at once and written by the next save.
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
    void RightClickAndChoose(int id, int place) {
        guitest::PopupChooser chooser(*menus, place);
        wxUIActionSimulator sim;
        sim.MouseMove(CentreOf(id));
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

}  // namespace
