// Auto-hidden bars in the real frame, driven with the mouse and keys as a developer does: the pin
// of a group's tab row, the strip tabs, sliding out over the editors and back, the Build key, the
// group's context menu, and the layout kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/aui/auibook.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/auto_hide_strip.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/pin_button.h"
#include "kovra/workbench/frame/slide_out_panel.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

class AutoHide : public frametest::FrameTest {
protected:
    static void Click(wxWindow* window, const wxPoint& at, int button = wxMOUSE_BTN_LEFT) {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(at));
        guitest::Pump();
        sim.MouseClick(button);
        guitest::Pump();
    }
    static void MoveTo(wxWindow* window, const wxPoint& at) {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(at));
        guitest::Pump();
    }
    // The pin button of the group's tab row, found where the tab row says its buttons are.
    static std::optional<wxPoint> PinOf(CMainFrame& main, BarGroup group) {
        wxAuiTabCtrl* tabs = main.Bars().GroupBook(group)->GetActiveTabCtrl();
        const wxSize size = tabs->GetClientSize();
        for (int x = size.x - 1; x >= 0; --x) {
            wxAuiTabContainerButton* button = nullptr;
            if (tabs->ButtonHitTest(x, size.y / 2, &button) && button->id == kPinButtonId)
                return tabs->GetScreenPosition() + wxPoint(x - 4, size.y / 2);
        }
        return std::nullopt;
    }
    static wxPoint Centre(const wxRect& rect) { return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2); }
    static bool Overlap(wxWindow* a, wxWindow* b) { return a->GetScreenRect().Intersects(b->GetScreenRect()); }
    static bool FocusIn(wxWindow* container) {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
            if (w == container) return true;
        return false;
    }
    wxStyledTextCtrl* OpenSource(CMainFrame& main) {
        const fs::path source = tmp / "first.qc";
        std::ofstream(source) << "int a;\n";
        EXPECT_TRUE(main.Documents().Open(source.string()));
        return main.Documents().ActiveEditor();
    }
};

TEST_F(AutoHide, ThePinHidesTheOutputBarToAStripWhoseTabSlidesItOutOverTheEditors) {
    CMainFrame& main = MakeFrame();
    main.Raise();
    wxStyledTextCtrl* editor = OpenSource(main);
    ASSERT_NE(editor, nullptr);
    wxAuiNotebook* bottom = main.Bars().GroupBook(BarGroup::Bottom);
    AutoHideStrip* strip = main.Bars().Strip(DockSide::Bottom);
    SlideOutPanel* slide = main.Bars().SlidePanel();
    EXPECT_FALSE(strip->IsShownOnScreen());

    // The tab row knows where its buttons are once it has drawn them.
    std::optional<wxPoint> pin;
    ASSERT_TRUE(guitest::WaitFor([&] { return (pin = PinOf(main, BarGroup::Bottom)).has_value(); }));
    // Clicked once the tab row shows it hot under the mouse (the window manager may still be
    // placing the frame when it is first shown).
    wxUIActionSimulator sim;
    wxAuiTabCtrl* tabs = bottom->GetActiveTabCtrl();
    ASSERT_TRUE(guitest::WaitFor([&] {
        pin = PinOf(main, BarGroup::Bottom);
        if (!pin) return false;
        sim.MouseMove(*pin);
        guitest::Pump();
        const wxPoint at = tabs->ScreenToClient(*pin);
        wxAuiTabContainerButton* button = nullptr;
        return tabs->ButtonHitTest(at.x, at.y, &button) && button->id == kPinButtonId &&
               (button->curState & wxAUI_BUTTON_STATE_HOVER);
    }));
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().IsAutoHidden(BarSlot::Output); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return strip->IsShownOnScreen() && !bottom->IsShownOnScreen(); }));
    EXPECT_TRUE(main.Bars().IsShown(BarSlot::Output));  // still checked in the View menu: on its strip
    EXPECT_FALSE(slide->IsShown());

    // The mouse resting on the strip tab slides the bar out over the editors, and away from
    // both for a moment it slides back.
    const wxRect tab = strip->TabRect(BarSlot::Output);
    ASSERT_FALSE(tab.IsEmpty());
    MoveTo(strip, Centre(tab));
    ASSERT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen(); }));
    EXPECT_EQ(main.Bars().SlidOut(), BarSlot::Output);
    EXPECT_TRUE(Overlap(slide, main.DocumentBook()));
    EXPECT_TRUE(main.Output()->BuildPane()->IsShownOnScreen());
    MoveTo(editor, wxPoint(20, 20));
    EXPECT_TRUE(guitest::WaitFor([&] { return !slide->IsShown(); }));
    EXPECT_EQ(main.Bars().SlidOut(), std::nullopt);

    // Clicked, it takes the focus and stays out whatever the mouse does, until the developer
    // clicks into the editor.
    Click(strip, Centre(tab));
    ASSERT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen() && FocusIn(slide); }));
    MoveTo(editor, wxPoint(20, 20));
    guitest::WaitFor([] { return false; }, std::chrono::milliseconds(2 * SlideOutState::kLeaveDelayMs));
    EXPECT_TRUE(slide->IsShown());
    Click(editor, wxPoint(40, 10));
    EXPECT_TRUE(guitest::WaitFor([&] { return !slide->IsShown() && wxWindow::FindFocus() == editor; }));

    // Alt+Shift+4 (Activate Output) slides it out with the focus in the Build pane; the
    // caption's pin docks it again.
    sim.Char('4', wxMOD_ALT | wxMOD_SHIFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen(); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return FocusIn(main.Output()->BuildPane()); }));
    Click(slide, Centre(slide->PinRect()));
    EXPECT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsAutoHidden(BarSlot::Output); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return bottom->IsShownOnScreen() && !strip->IsShownOnScreen(); }));
    EXPECT_FALSE(slide->IsShown());
    EXPECT_EQ(main.Output()->GetParent()->GetParent(), bottom);
}

TEST_F(AutoHide, TheTabMenuHidesAGroupToItsSideAndTheCaptionMenuDocksItAgain) {
    CMainFrame& main = MakeFrame();
    main.Raise();
    wxAuiNotebook* left = main.Bars().GroupBook(BarGroup::Left);
    wxAuiTabCtrl* tabs = left->GetActiveTabCtrl();
    // The tab row knows where its tabs are once it has drawn them.
    ASSERT_TRUE(guitest::WaitFor([&] { return !tabs->GetPage(0).rect.IsEmpty(); }));
    const wxRect projectTab = tabs->GetPage(0).rect;
    {
        guitest::PopupChooser chooser(*left, 0);
        Click(tabs, Centre(projectTab), wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().IsAutoHidden(BarSlot::Project); })) << chooser.Opened();
        EXPECT_EQ(chooser.Shown(), (std::vector<std::string>{"Auto Hide"}));
    }
    // Every shown bar of the group has its tab on the left strip, in the group's order.
    AutoHideStrip* strip = main.Bars().Strip(DockSide::Left);
    ASSERT_TRUE(guitest::WaitFor([&] { return strip->IsShownOnScreen(); }));
    const wxRect project = strip->TabRect(BarSlot::Project);
    const wxRect toolbox = strip->TabRect(BarSlot::ToolBox);
    EXPECT_LT(project.y, strip->TabRect(BarSlot::Source).y);
    EXPECT_LT(strip->TabRect(BarSlot::Source).y, toolbox.y);

    SlideOutPanel* slide = main.Bars().SlidePanel();
    Click(strip, Centre(toolbox));
    ASSERT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen(); }));
    EXPECT_EQ(main.Bars().SlidOut(), BarSlot::ToolBox);
    EXPECT_TRUE(Overlap(slide, main.DocumentBook()));
    {
        guitest::PopupChooser chooser(*slide, 0);
        Click(slide, wxPoint(30, SlideOutPanel::kCaptionHeight / 2), wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsAutoHidden(BarSlot::Project); }));
    }
    EXPECT_TRUE(guitest::WaitFor([&] { return left->IsShownOnScreen() && !strip->IsShownOnScreen(); }));
    EXPECT_EQ(left->GetPageCount(), 3u);
}

TEST_F(AutoHide, TheBuildKeySlidesTheOutputBarOutAndTheLayoutKeepsItAcrossARestart) {
    {
        CMainFrame& main = MakeFrame();
        main.Raise();
        MakeSample();
        main.Bars().AutoHide(BarGroup::Bottom);
        wxStyledTextCtrl* editor = OpenSource(main);
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
        SlideOutPanel* slide = main.Bars().SlidePanel();
        ASSERT_FALSE(slide->IsShown());

        wxUIActionSimulator sim;
        sim.Char(WXK_F7);
        ASSERT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
        EXPECT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen(); }));
        EXPECT_EQ(main.Bars().SlidOut(), BarSlot::Output);
        EXPECT_TRUE(FocusIn(main.Output()->BuildPane()));
        Click(editor, wxPoint(40, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return !slide->IsShown(); }));
        CloseFrame();
    }
    EXPECT_EQ(GetProfile().ReadInt("Workspace", "LayoutVersion", 0), BarHost::kLayoutVersion);
    CMainFrame& main = MakeFrame();
    main.Raise();
    EXPECT_TRUE(main.Bars().IsAutoHidden(BarSlot::Output));
    AutoHideStrip* strip = main.Bars().Strip(DockSide::Bottom);
    EXPECT_TRUE(guitest::WaitFor([&] { return strip->IsShownOnScreen(); }));
    EXPECT_FALSE(main.Bars().GroupBook(BarGroup::Bottom)->IsShown());

    // Default Layout (Alt+D) docks every group again.
    wxUIActionSimulator sim;
    sim.Char('d', wxMOD_ALT);
    EXPECT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsAutoHidden(BarSlot::Output); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Bars().GroupBook(BarGroup::Bottom)->IsShownOnScreen(); }));
    EXPECT_FALSE(strip->IsShown());
}


// A strip is a window only on a side that holds an auto-hidden bar: the frame of a layout that
// hides nothing has none, the pin makes the strip of its group's side alone, and the layout
// restored at the next start makes it again, with the tabs that slide the group's bars out.
TEST_F(AutoHide, OnlyASideHoldingAnAutoHiddenBarHasAStrip) {
    const auto stripsOf = [](CMainFrame& main) {
        std::vector<AutoHideStrip*> strips;
        for (wxWindow* child : main.GetChildren())
            if (auto* strip = dynamic_cast<AutoHideStrip*>(child)) strips.push_back(strip);
        return strips;
    };
    {
        CMainFrame& main = MakeFrame();
        main.Raise();
        EXPECT_TRUE(stripsOf(main).empty());
        std::optional<wxPoint> pin;
        ASSERT_TRUE(guitest::WaitFor([&] { return (pin = PinOf(main, BarGroup::Left)).has_value(); }));
        wxUIActionSimulator sim;
        sim.MouseMove(*pin);
        sim.MouseClick();
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().IsAutoHidden(BarSlot::Project); }));
        const auto strips = stripsOf(main);
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_EQ(strips[0]->Side(), DockSide::Left);
        EXPECT_TRUE(guitest::WaitFor(
            [&] { return strips[0]->IsShownOnScreen() && !strips[0]->TabRect(BarSlot::Project).IsEmpty(); }));
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    main.Raise();
    EXPECT_TRUE(main.Bars().IsAutoHidden(BarSlot::ToolBox));
    const auto strips = stripsOf(main);
    ASSERT_EQ(strips.size(), 1u);
    AutoHideStrip* strip = strips[0];
    EXPECT_EQ(strip->Side(), DockSide::Left);
    ASSERT_TRUE(guitest::WaitFor([&] { return strip->IsShownOnScreen() && !strip->TabRect(BarSlot::ToolBox).IsEmpty(); }));
    SlideOutPanel* slide = main.Bars().SlidePanel();
    wxWindow* toolbox = main.Bars().Content(BarSlot::ToolBox);
    Click(strip, Centre(strip->TabRect(BarSlot::ToolBox)));
    EXPECT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen() && toolbox->IsShownOnScreen(); }));
    EXPECT_EQ(main.Bars().SlidOut(), BarSlot::ToolBox);
}

// Pinned and docked again several times with the mouse, with another bar of the frame hidden
// first, the Output bar always leaves its tab on the strip and comes back docked.
TEST_F(AutoHide, PinningAgainAndAgainAlwaysLeavesTheStripTab) {
    CMainFrame& main = MakeFrame();
    main.Raise();
    main.RunCommand(cmd::kToggleInspection);
    wxAuiNotebook* bottom = main.Bars().GroupBook(BarGroup::Bottom);
    AutoHideStrip* strip = main.Bars().Strip(DockSide::Bottom);
    SlideOutPanel* slide = main.Bars().SlidePanel();
    wxUIActionSimulator sim;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::optional<wxPoint> pin;
        ASSERT_TRUE(guitest::WaitFor([&] { return bottom->IsShownOnScreen() && (pin = PinOf(main, BarGroup::Bottom)).has_value(); }));
        // As a person clicks: the mouse moved onto the pin and pressed at once.
        sim.MouseMove(*pin);
        sim.MouseClick();
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().IsAutoHidden(BarSlot::Output); }));
        EXPECT_TRUE(main.Bars().IsShown(BarSlot::Output));
        EXPECT_TRUE(guitest::WaitFor([&] { return strip->IsShownOnScreen() && !strip->TabRect(BarSlot::Output).IsEmpty(); }));
        EXPECT_FALSE(bottom->IsShownOnScreen());
        // Out from its strip tab, and docked again with the pin of its caption.
        Click(strip, Centre(strip->TabRect(BarSlot::Output)));
        ASSERT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen(); }));
        Click(slide, Centre(slide->PinRect()));
        ASSERT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsAutoHidden(BarSlot::Output); }));
        EXPECT_TRUE(main.Bars().IsShown(BarSlot::Output));
        EXPECT_TRUE(guitest::WaitFor([&] { return !strip->IsShownOnScreen(); }));
    }
}

// Docked again with the pin of its slid-out window, a group gives back its bars with all they
// show, as when docked from its strip: the Output bar its Build pane, the left group its tree.
TEST_F(AutoHide, DockedFromTheSlidOutWindowAGroupShowsItsBarsAgain) {
    struct Case {
        BarGroup group;
        DockSide side;
        BarSlot bar;  // the group's bar in front, slid out from its strip tab
    };
    for (const Case& c : {Case{BarGroup::Bottom, DockSide::Bottom, BarSlot::Output},
                          Case{BarGroup::Left, DockSide::Left, BarSlot::Project}}) {
        SCOPED_TRACE(BarTitle(c.bar));
        CMainFrame& main = MakeFrame();
        main.Raise();
        wxAuiNotebook* book = main.Bars().GroupBook(c.group);
        AutoHideStrip* strip = main.Bars().Strip(c.side);
        SlideOutPanel* slide = main.Bars().SlidePanel();
        wxWindow* content = main.Bars().Content(c.bar);
        ASSERT_TRUE(guitest::WaitFor([&] { return content->IsShownOnScreen(); }));
        std::optional<wxPoint> pin;
        ASSERT_TRUE(guitest::WaitFor([&] { return (pin = PinOf(main, c.group)).has_value(); }));
        wxUIActionSimulator sim;
        sim.MouseMove(*pin);
        sim.MouseClick();
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().IsAutoHidden(c.bar); }));
        ASSERT_TRUE(guitest::WaitFor([&] { return strip->IsShownOnScreen() && !strip->TabRect(c.bar).IsEmpty(); }));

        Click(strip, Centre(strip->TabRect(c.bar)));
        ASSERT_TRUE(guitest::WaitFor([&] { return slide->IsShownOnScreen() && content->IsShownOnScreen(); }));
        Click(slide, Centre(slide->PinRect()));
        ASSERT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsAutoHidden(c.bar); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return book->IsShownOnScreen() && !slide->IsShown(); }));
        EXPECT_EQ(book->GetCurrentPage(), main.Bars().Pane(c.bar));
        EXPECT_TRUE(guitest::WaitFor([&] { return content->IsShownOnScreen(); }));
        EXPECT_TRUE(content->GetScreenRect().Intersects(book->GetScreenRect()));
        if (c.bar == BarSlot::Output) {
            // A build shows its lines in the docked bar.
            MakeSample();
            sim.Char(WXK_F7);
            ASSERT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
            EXPECT_TRUE(main.Output()->BuildPane()->IsShownOnScreen());
        }
        CloseFrame();
    }
}

}  // namespace
