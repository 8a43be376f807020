// The real main frame with a menu bar of two menus, the first holding an item and the second
// none: whichever way the empty menu comes to be selected, the Menu Designer shows on screen what
// a click on it shows, every menu open below its title and the frame on the empty one.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/uiaction.h>

#include "tests/designers/tree/menu_frame_fixture.h"
#include "tests/designers/tree/tree_item_point.h"

namespace {

class MenuDesignerPicture : public menutest::MenuFrameTest {
protected:
    // The designer's top left corner as the X server shows it.
    wxImage Picture() const {
        const std::string png = (std::filesystem::temp_directory_path() / ("kovra-menu-picture-" + std::to_string(getpid()) + ".png")).string();
        const wxRect area(menus->ClientToScreen(wxPoint(0, 0)), wxSize(200, 60));
        wxImage image;
        if (guitest::CaptureScreen(area, png)) image.LoadFile(png);
        std::filesystem::remove(png);
        return image;
    }
    static bool Same(const wxImage& a, const wxImage& b) {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    }
    void ClickInDesigner(int id) {
        const ui::Rect r = RectOf(id);
        guitest::ClickAt(Screen((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        ASSERT_TRUE(guitest::WaitFor([&] { return menus->Tracker().SelectedIds() == std::vector<int>{id}; }));
    }
    void ClickInTree(int id) {
        guitest::ClickAt(treetest::ItemPoint(resources->Tree(), id));
        ASSERT_TRUE(guitest::WaitFor([&] { return resources->Tree().GetSelectedObjectId() == id && wxWindow::FindFocus() == &resources->Tree(); }));
    }
    // The empty menu is the one selected in the designer, the tree and the inspector, and the
    // designer shows what it showed after the click.
    void ExpectShownAsClicked(const wxImage& clicked) {
        const int empty = Object(bar)->Children().back()->Id();
        ASSERT_TRUE(Object(empty)->Children().empty());
        EXPECT_TRUE(guitest::WaitFor([&] { return menus->Tracker().SelectedIds() == std::vector<int>{empty}; }));
        EXPECT_EQ(resources->Tree().GetSelectedObjectId(), empty);
        EXPECT_EQ(ide::PropertyView::Selected(), empty);
        EXPECT_TRUE(guitest::WaitFor([&] { return Same(Picture(), clicked); }));
    }
};

TEST_F(MenuDesignerPicture, TheEmptyMenuSelectedByTheTreeDeleteUndoOrRedoLooksAsWhenClicked) {
    MakeMenus();
    ClickInDesigner(second);
    guitest::Pump();
    wxImage clicked;
    // The picture settles once the click's paint is done.
    ASSERT_TRUE(guitest::WaitFor([&] {
        const wxImage now = Picture();
        const bool settled = Same(now, clicked);
        clicked = now;
        return settled;
    }));

    {
        SCOPED_TRACE("tree click");
        ClickInDesigner(item);
        ClickInTree(second);
        ExpectShownAsClicked(clicked);
    }
    // An item of the empty menu, added and deleted in the designer: the deletion goes on to its
    // menu; its undo brings the item back, the redo deletes it again.
    const int added = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuItem, second, 20, 20);
    ASSERT_GT(added, 0);
    guitest::Pump();
    ClickInDesigner(added);
    menus->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == menus; }));
    wxUIActionSimulator sim;
    {
        SCOPED_TRACE("delete");
        sim.Char(WXK_DELETE);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(added) == nullptr; }));
        ExpectShownAsClicked(clicked);
    }
    {
        SCOPED_TRACE("redo");
        sim.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return !Object(bar)->Children().back()->Children().empty(); }));
        guitest::Pump();
        sim.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(bar)->Children().back()->Children().empty(); }));
        ExpectShownAsClicked(clicked);
    }
    {
        SCOPED_TRACE("undo");
        // The empty menu's name changed in the model as one step, then the item selected: the
        // undo goes back to the menu.
        const int empty = Object(bar)->Children().back()->Id();
        studio->GetPtr(empty)->SetString(ui::kPropText, "Renamed");
        studio->CheckPoint(empty);
        ClickInDesigner(item);
        menus->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == menus; }));
        sim.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(bar)->Children().back()->GetProp(ui::kPropText).GetString() != "Renamed"; }));
        ExpectShownAsClicked(clicked);
    }
}

}  // namespace
