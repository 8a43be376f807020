// The frame's keys wherever the focus is, and the window's layout and placement, driven through
// real keys and mouse moves under a window manager.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/find/find_in_files_dlg.h"
#include "kovra/workbench/frame/bar_content.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/toolbox_link.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
using frametest::FrameTest;
namespace fs = std::filesystem;

// The frame as the window manager has sized it, its groups laid out.
bool LaidOut(CMainFrame& main) {
    return guitest::WaitFor([&] {
        return main.IsShownOnScreen() && main.Bars().GroupBook(BarGroup::Left)->GetSize().x > 0 &&
               main.DocumentBook()->GetSize().x > 0;
    });
}

bool Focus(wxWindow* window) {
    window->SetFocus();
    return guitest::WaitFor([&] { return wxWindow::FindFocus() == window; });
}

TEST_F(FrameTest, F7BuildsWhileTheOutputPaneHasTheFocus) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    main.RunCommand(cmd::kActivateOutput);
    ASSERT_TRUE(Focus(main.Output()->BuildPane()));
    wxUIActionSimulator().Char(WXK_F7);
    EXPECT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
}

// A toolbox that records the reset to its "None" tool.
class ArmedToolBox : public wxPanel, public ToolBoxLink {
public:
    explicit ArmedToolBox(wxWindow* parent) : wxPanel(parent) {}
    int SelectedTool() const override { return tool; }
    void SelectNone() override { tool = 0; }
    int tool = 3;
};

TEST_F(FrameTest, EscapeInTheProjectTreeResetsTheToolOfTheToolBoxInTheSameGroup) {
    SetBarContentFactory(BarSlot::ToolBox, [](wxWindow* parent) { return new ArmedToolBox(parent); });
    CMainFrame& main = MakeFrame();
    SetBarContentFactory(BarSlot::ToolBox, {});
    auto* toolbox = dynamic_cast<ArmedToolBox*>(TheToolBox());
    ASSERT_NE(toolbox, nullptr);
    main.RunCommand(cmd::kActivateProject);
    // The mouse away from the toolbox: only the group decides.
    wxUIActionSimulator().MouseMove(main.DocumentBook()->GetScreenRect().GetPosition() + wxPoint(50, 50));
    ASSERT_TRUE(Focus(main.Bars().Pane(BarSlot::Project)->Content()));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return toolbox->tool == 0; }));
}

TEST_F(FrameTest, EscapeInTheFindResultsGivesTheFocusBackToTheEditor) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    main.Documents().Open((fs::path(studio->GetProjectFolder()) / "Sample.qc").string());
    wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    main.Output()->ShowTab(COutputBar::kFindTab);
    ASSERT_TRUE(Focus(main.Output()->FindPane()));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
}

// Counts the menus of the menu bar that open and close, wherever they tell it.
class MenuWatch : public wxEventFilter {
public:
    MenuWatch() { wxEvtHandler::AddFilter(this); }
    ~MenuWatch() override { wxEvtHandler::RemoveFilter(this); }
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_MENU_OPEN) ++opened;
        if (event.GetEventType() == wxEVT_MENU_CLOSE) ++closed;
        return Event_Skip;
    }

    int opened = 0;
    int closed = 0;
};

// Runs a search from the Find In Files dialog, reached through its toolbar button, as a developer
// does: the text typed into the dialog and Return.
void SearchFromTheDialog(CMainFrame& main, const std::string& text) {
    using Clock = std::chrono::steady_clock;
    const auto button = guitest::ToolPoint(*main.StandardToolbar(), main.WxIdOf(cmd::kFindInFiles));
    ASSERT_TRUE(button.has_value());
    const auto clicked = Clock::now();
    bool typed = false;
    wxTimer poll;
    // Inside the dialog's own loop, which the keys reach once it has them; nothing waits there,
    // and a dialog that does not close in time is ended, so that the test goes on.
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CFindInFilesDlg*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            if (!typed && dialog->IsActive()) {
                typed = true;
                wxUIActionSimulator sim;
                sim.Text(text.c_str());
                sim.Char(WXK_RETURN);
            } else if (Clock::now() - clicked > std::chrono::seconds(10)) {
                ADD_FAILURE() << "the Find In Files dialog stayed open";
                dialog->EndModal(wxID_CANCEL);
            }
            return;
        }
    });
    poll.Start(50);
    guitest::ClickAt(*button);
    ASSERT_TRUE(guitest::WaitFor([&] { return typed; }, std::chrono::seconds(10)));
    ASSERT_TRUE(guitest::WaitFor([&] {
        return main.IsActive() && main.Output()->FindPane()->GetText().Contains("occurrence(s) have been found");
    })) << main.Output()->FindPane()->GetText().utf8_string();
}

// A menu of the menu bar opened with the mouse closes with Escape whichever window has the keys,
// the search results among them, where Escape otherwise sends the keys back to the editor: a menu
// left open would take the next click, on a toolbar's button, only to close. The button's command
// runs, once.
TEST_F(FrameTest, EscapeClosesAMenuOpenedOverTheFindResultsAndTheToolbarButtonClickedNextRunsItsCommandOnce) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().Open((fs::path(studio->GetProjectFolder()) / "Sample.qc").string());
    ASSERT_NE(main.Documents().ActiveEditor(), nullptr);
    SearchFromTheDialog(main, "handler");
    OutputPane* results = main.Output()->FindPane();
    // The search leaves the keys in its results.
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == results; }));

    const MenuWatch menus;
    wxMenuBar* menuBar = main.GetMenuBar();
    guitest::ClickAt(menuBar->GetScreenPosition() + wxPoint(18, menuBar->GetSize().y / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return menus.opened > 0; }));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return menus.closed > 0; })) << "the menu stayed open";
    // The key was the menu's alone: the results keep the keys.
    EXPECT_EQ(wxWindow::FindFocus(), results);

    wxAuiToolBar* bar = main.StandardToolbar();
    const int build = main.WxIdOf(cmd::kBuild);
    int builds = 0;
    bar->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        if (event.GetId() == build) ++builds;
        event.Skip();
    });
    const auto button = guitest::ToolPoint(*bar, build);
    ASSERT_TRUE(button.has_value());
    guitest::ClickAt(*button);
    EXPECT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
    EXPECT_EQ(builds, 1);
}

TEST_F(FrameTest, TheLeftGroupShowsAllThreeTabCaptionsAtItsDefaultWidth) {
    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(LaidOut(main));
    wxAuiNotebook* left = main.Bars().GroupBook(BarGroup::Left);
    wxAuiTabCtrl* tabs = nullptr;
    for (wxWindow* child : left->GetChildren())
        if (auto* ctrl = dynamic_cast<wxAuiTabCtrl*>(child); ctrl && ctrl->IsShown()) tabs = ctrl;
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetPageCount(), 3u);
    ASSERT_TRUE(guitest::WaitFor([&] { return tabs->GetClientSize().x > 0; }));
    tabs->Refresh();
    tabs->Update();
    guitest::Pump();
    // Every tab is drawn at its full width from the first one on, so no scroll arrow is needed.
    wxClientDC dc(tabs);
    int sum = 0;
    for (size_t i = 0; i < tabs->GetPageCount(); ++i) {
        SCOPED_TRACE(tabs->GetPage(i).caption.utf8_string());
        EXPECT_TRUE(tabs->IsTabVisible(static_cast<int>(i), 0, &dc, tabs));
        int extent = 0;
        tabs->GetArtProvider()->GetTabSize(dc, tabs, tabs->GetPage(i).caption, wxNullBitmap, i == 0,
                                           wxAUI_BUTTON_STATE_HIDDEN, &extent);
        sum += extent;
    }
    EXPECT_LE(sum, tabs->GetClientSize().x);
}

TEST_F(FrameTest, TheOutputPanesTabsShowWholeAboveTheStatusBarAtTheDefaultSize) {
    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(LaidOut(main));
    wxWindow* group = main.Bars().GroupBook(BarGroup::Bottom);
    COutputBar* output = main.Output();
    ASSERT_TRUE(guitest::WaitFor([&] { return output->IsShownOnScreen(); }));
    guitest::Pump();
    // The notebook of the Build and Find In Files tabs, around the Build tab's page.
    wxWindow* tabs = output->BuildPane()->GetParent()->GetParent();
    const wxRect client(main.ClientToScreen(wxPoint(0, 0)), main.GetClientSize());
    const wxRect shown = tabs->GetScreenRect();
    // The notebook has at least the height the toolkit needs to draw its tab row and a page, and it
    // lies inside its group, which lies inside the frame's client area (above the status bar).
    EXPECT_GE(shown.height, tabs->GetBestSize().y);
    EXPECT_LE(shown.GetBottom(), group->GetScreenRect().GetBottom());
    EXPECT_LE(group->GetScreenRect().GetBottom(), client.GetBottom());
}

// Counts the paints of a window or of any window inside it. A filter sees them before the
// handlers: the notebooks' own docking managers take the paint of the notebook.
class PaintCount : public wxEventFilter {
public:
    explicit PaintCount(wxWindow* within) : within_(within) { wxEvtHandler::AddFilter(this); }
    ~PaintCount() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_PAINT) return Event_Skip;
        for (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()); window; window = window->GetParent())
            if (window == within_) ++count;
        return Event_Skip;
    }
    int count = 0;

private:
    wxWindow* within_;
};

TEST_F(FrameTest, TheGroupsFollowTheWindowAsItIsMadeSmallerAndLargerAndItPaintsAfter) {
    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(LaidOut(main));
    wxWindow* bottom = main.Bars().GroupBook(BarGroup::Bottom);
    wxWindow* right = main.Bars().GroupBook(BarGroup::Right);
    // The frame lays its groups out while it is frozen; each size must still reach every group,
    // leave the frame thawed and be painted.
    PaintCount painted(main.DocumentBook());
    for (const wxSize size : {wxSize(1000, 700), wxSize(1150, 780)}) {
        SCOPED_TRACE(size.x);
        const int client = main.GetClientSize().x;
        const int wide = bottom->GetSize().x;
        painted.count = 0;
        main.SetSize(size);
        ASSERT_TRUE(guitest::WaitFor([&] { return main.GetClientSize().x != client; }));
        // The bottom group spans the frame: it grows and shrinks with it; the right group stays at
        // the frame's right edge.
        EXPECT_TRUE(guitest::WaitFor([&] {
            const int rightEdge = main.ScreenToClient(right->GetScreenRect().GetBottomRight()).x;
            return bottom->GetSize().x - wide == main.GetClientSize().x - client &&
                   main.GetClientSize().x - rightEdge < 40;
        })) << bottom->GetSize().x << " of " << main.GetClientSize().x;
        EXPECT_FALSE(main.IsFrozen());
        EXPECT_FALSE(right->IsFrozen());
        EXPECT_TRUE(guitest::WaitFor([&] { return painted.count > 0; }));
    }
}

// Where each group stands in the frame: its place and size.
std::vector<wxRect> GroupRects(CMainFrame& main) {
    std::vector<wxRect> rects;
    for (int g = 0; g < kBarGroupCount; ++g) {
        wxWindow* book = main.Bars().GroupBook(static_cast<BarGroup>(g));
        rects.push_back(wxRect(main.ScreenToClient(book->GetScreenPosition()), book->GetSize()));
    }
    return rects;
}

// Drags the sash at the given frame point by the offset with the mouse, as a user resizes a dock.
void DragSash(CMainFrame& main, const wxPoint& at, const wxPoint& by) {
    wxUIActionSimulator sim;
    const wxPoint start = main.ClientToScreen(at);
    sim.MouseMove(start);
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    for (int step = 1; step <= 4; ++step) {
        sim.MouseMove(start + wxPoint(by.x * step / 4, by.y * step / 4));
        guitest::Pump();
    }
    sim.MouseUp();
    guitest::Pump();
}

// Makes the left and bottom docks smaller and larger by dragging their sashes.
void ResizeDocks(CMainFrame& main) {
    const std::vector<wxRect> before = GroupRects(main);
    const wxRect left = before[static_cast<int>(BarGroup::Left)];
    const wxRect bottom = before[static_cast<int>(BarGroup::Bottom)];
    const int sash = wxAuiManager::GetManager(main.DocumentBook())->GetArtProvider()->GetMetric(wxAUI_DOCKART_SASH_SIZE);
    DragSash(main, wxPoint(left.GetRight() + 1 + sash / 2 + 1, left.y + left.height / 2), wxPoint(90, 0));
    DragSash(main, wxPoint(bottom.x + bottom.width / 2, bottom.y - 1 - sash / 2 - 1), wxPoint(0, -80));
    ASSERT_TRUE(guitest::WaitFor([&] {
        const std::vector<wxRect> now = GroupRects(main);
        return now[static_cast<int>(BarGroup::Left)].width > left.width + 40 &&
               now[static_cast<int>(BarGroup::Bottom)].height > bottom.height + 40;
    })) << "the sashes did not move";
}

// The place of the entry among those the keys reach in its menu (separators and disabled
// entries are passed over).
int KeyPlace(wxMenu& menu, int wxId) {
    int place = 0;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->GetId() == wxId) return place;
        if (!item->IsSeparator() && item->IsEnabled()) ++place;
    }
    return -1;
}

TEST_F(FrameTest, DefaultLayoutPutsEveryGroupBackAtItsDefaultPlaceAndSize) {
    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(LaidOut(main));
    main.Raise();
    guitest::Pump();
    const std::vector<wxRect> defaults = GroupRects(main);

    // Alt+D after the docks were resized.
    ResizeDocks(main);
    wxUIActionSimulator().Char('d', wxMOD_ALT);
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupRects(main) == defaults; }));
    for (int g = 0; g < kBarGroupCount; ++g) EXPECT_EQ(GroupRects(main)[g], defaults[g]) << "group " << g;

    // View > Default Layout chosen from the menu bar with the keys, after the same resizing.
    ResizeDocks(main);
    wxMenu* view = main.GetMenuBar()->GetMenu(main.GetMenuBar()->FindMenu("View"));
    ASSERT_NE(view, nullptr);
    const int place = KeyPlace(*view, main.WxIdOf(cmd::kDefaultLayout));
    ASSERT_GE(place, 0);
    ASSERT_TRUE(guitest::OpenMenuWithKey('v'));
    wxUIActionSimulator sim;
    for (int n = 0; n < place; ++n) sim.Char(WXK_DOWN);
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupRects(main) == defaults; }));
    for (int g = 0; g < kBarGroupCount; ++g) EXPECT_EQ(GroupRects(main)[g], defaults[g]) << "group " << g;
}

}  // namespace
