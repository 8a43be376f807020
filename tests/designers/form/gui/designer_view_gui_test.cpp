// What the designers show and where their clicks land: the drawing order follows the model,
// the zoom stays in range, scroll bars reach the whole form, drops and drags stay on the form,
// new menu rows are drawn at once, and the Edit commands' questions do not read the clipboard
// again and again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <wx/image.h>

#include "designer_fixture.h"
#include "kovra/project/profile.h"
#include "kovra/designers/toolbox/toolbox_tools.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"

namespace designers::test {
namespace {

constexpr int kActionAddButton = kActionAddLabel + 2;

class DesignerViewGui : public DesignerGuiTest {
protected:
    // The control a plain click at the form point selects.
    int ClickedAt(int x, int y) {
        designer->Tracker().ClearSelection();
        sim.MouseMove(Screen(designer, x * designer->Zoom() + 1, y * designer->Zoom() + 1));
        guitest::Pump();
        sim.MouseClick();
        guitest::WaitFor([this] { return !designer->Tracker().SelectedIds().empty(); });
        const auto ids = designer->Tracker().SelectedIds();
        return ids.size() == 1 ? ids.front() : 0;
    }
    // The window's pixels as the X server shows them.
    wxImage Picture(wxWindow* window, const std::string& name) {
        const std::string path = (tmp / (name + ".png")).string();
        EXPECT_TRUE(guitest::CaptureWindow(window, path));
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        return wxImage(path, wxBITMAP_TYPE_PNG);
    }
};

bool SamePixels(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

TEST_F(DesignerViewGui, TheSameOfTwoOverlappingControlsIsHitAfterAnAddAndAfterUndoAndRedo) {
    // A new button half over the OK button (60, 140, 100, 152): the model draws it last.
    const int added = IdeDispatch(ide::kFormDesignerBar, kActionAddButton, kMainForm, 80, 145);
    ASSERT_NE(added, 0);
    guitest::Pump();
    const int hit = ClickedAt(90, 148);
    EXPECT_EQ(hit, added);
    studio->Undo();
    studio->Redo();
    guitest::Pump();
    EXPECT_EQ(ClickedAt(90, 148), hit);
    // A reload, too, keeps the order.
    designer->Reload();
    EXPECT_EQ(ClickedAt(90, 148), hit);
}

TEST_F(DesignerViewGui, MoveUpFromTheDesignersMenuChangesWhichControlIsOnTopAtOnce) {
    const int added = IdeDispatch(ide::kFormDesignerBar, kActionAddButton, kMainForm, 80, 145);
    ASSERT_EQ(ClickedAt(90, 148), added);
    // Up among the form's children until it comes before the OK button.
    auto indexOf = [this](int id) {
        const auto& children = Object(kMainForm)->Children();
        return std::find_if(children.begin(), children.end(), [id](const auto& c) { return c->Id() == id; }) - children.begin();
    };
    for (int i = 0; i < 5 && indexOf(added) > indexOf(kOkButton); ++i)
        designer->RunContextCommand(kActionMoveUpObject, added, {90, 148});
    ASSERT_LT(indexOf(added), indexOf(kOkButton));
    EXPECT_EQ(ClickedAt(90, 148), kOkButton);
}

TEST_F(DesignerViewGui, TheZoomStaysWithinOneToEightWhereverItComesFrom) {
    for (const auto& [stored, shown] : {std::pair{30000, 8}, std::pair{2147483647, 8}, std::pair{-5, 1}, std::pair{8, 8}}) {
        GetProfile().WriteInt("UserPreference", "ZoomFormDesign", stored);
        auto* other = new CFormDesignerBar(frame);
        EXPECT_EQ(other->Zoom(), shown) << stored;
        other->Destroy();
        guitest::Pump();
    }
    for (const auto& [asked, shown] : {std::pair{9, 8}, std::pair{2147483647, 8}, std::pair{0, 1}, std::pair{3, 3}}) {
        ide::FormDesigner::SetZoom(asked);
        EXPECT_EQ(designer->Zoom(), shown) << asked;
        designer->SetZoom(asked);
        EXPECT_EQ(ide::FormDesigner::Zoom(), shown) << asked;
    }
}

TEST_F(DesignerViewGui, ScrollBarsReachTheWholeZoomedFormAndClicksFollowTheScroll) {
    designer->SetSize(160, 0, 200, 200);
    designer->SetZoom(2);
    guitest::Pump();
    int width = 0, height = 0;
    designer->GetVirtualSize(&width, &height);
    EXPECT_GE(height, 320);
    EXPECT_TRUE(designer->HasScrollbar(wxVERTICAL));
    designer->Scroll(0, 1000);
    guitest::Pump();
    int x0 = 0, y0 = 0;
    designer->GetViewStart(&x0, &y0);
    ASSERT_GT(y0, 0);
    // The OK button's middle, (80, 146) in the form, seen through the scrolled window.
    const wxPoint client = designer->CalcScrolledPosition(wxPoint(80 * 2 + 1, 146 * 2 + 1));
    ASSERT_GT(client.y, 0);
    ASSERT_LT(client.y, designer->GetClientSize().y);
    designer->Tracker().ClearSelection();
    sim.MouseMove(Screen(designer, client.x, client.y));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([this] { return designer->Tracker().SelectedIds() == std::vector<int>{kOkButton}; }));
}

TEST_F(DesignerViewGui, NoControlIsDroppedOutsideTheFormOrDraggedOffIt) {
    // (175, 50) lies right of the 160-pixel form.
    ASSERT_TRUE(toolbox->ClickTool(0, 3));
    const std::size_t children = Object(kMainForm)->Children().size();
    sim.MouseMove(Screen(designer, 351, 101));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([] { return GetToolCursor() == nullptr; }));
    EXPECT_EQ(Object(kMainForm)->Children().size(), children);

    // The OK button dragged far to the left and down stops at the form's edges.
    Drag(designer, {130, 290}, {{60, 300}, {-100, 390}});
    ASSERT_TRUE(guitest::WaitFor([this] { return !designer->Tracker().IsDragging(); }));
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{0, 148, 40, 160}));
}

TEST_F(DesignerViewGui, TheEditCommandsQuestionsReadTheClipboardOnlyAfterItChanged) {
    ASSERT_TRUE(menus->ShowObjectOf(kMenuBar));
    designer->ShowObject(kTitleLabel);
    designer->Copy();
    // The clipboard's new owner is announced a moment later; then the answers are known.
    for (int settle = 0; settle < 2; ++settle) {
        guitest::Pump();
        EXPECT_TRUE(designer->CanPaste());
        EXPECT_FALSE(menus->CanPaste());
    }
    const unsigned long reads = CObjectClipboard::ReadCount();
    for (int pass = 0; pass < 100; ++pass) {
        EXPECT_TRUE(designer->CanPaste());
        EXPECT_FALSE(menus->CanPaste());
        guitest::Pump();
    }
    // Two hundred questions; at most a late notice of the copy makes each bar read once more.
    EXPECT_LE(CObjectClipboard::ReadCount() - reads, 2u);
    // Another content: the answer follows.
    menus->SelectIds({kUndoItem});
    menus->Copy();
    EXPECT_TRUE(guitest::WaitFor([this] { return menus->CanPaste(); }));
}

class MenuViewGui : public DesignerViewGui {
protected:
    void SetUp() override {
        DesignerViewGui::SetUp();
        ASSERT_TRUE(menus->ShowObjectOf(kMenuBar));
        guitest::Pump();
    }
};

TEST_F(MenuViewGui, ANewSeparatorIsDrawnAtOnceAsAReloadWouldDrawIt) {
    const int separator = IdeDispatch(ide::kFormDesignerBar, kActionInsertSeparator, kUndoItem, 0, 0);
    ASSERT_NE(separator, 0);
    menus->Tracker().ClearSelection();
    const wxImage added = Picture(menus, "added");
    menus->Reload();
    const wxImage reloaded = Picture(menus, "reloaded");
    EXPECT_TRUE(SamePixels(added, reloaded));
    // The new row is in the list after its menu, where a reload puts it.
    std::vector<int> order;
    for (const auto& t : menus->Tracker().Trackers()) order.push_back(t->ObjectId());
    const auto menu = std::find(order.begin(), order.end(), Object(kUndoItem)->Parent()->Id());
    const auto row = std::find(order.begin(), order.end(), separator);
    EXPECT_LT(menu, row);
}

TEST_F(MenuViewGui, CutTakesTheSelectedItemsAsOneStep) {
    menus->SelectIds({kUndoItem});
    ASSERT_EQ(menus->Tracker().SelectedIds(), std::vector<int>{kUndoItem});
    ASSERT_TRUE(menus->CanCopy());
    const std::size_t steps = studio->UndoCount();
    menus->Cut();
    EXPECT_EQ(Object(kUndoItem), nullptr);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_NE(CObjectClipboard::GetText().find("undoItem"), std::string::npos);
    studio->Undo();
    EXPECT_NE(Object(kUndoItem), nullptr);
}

}  // namespace
}  // namespace designers::test
