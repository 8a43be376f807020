#include <gtest/gtest.h>

#include <iostream>

#include <wx/aui/aui.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/escape_event.h"
#include "kovra/workbench/frame/pin_button.h"
#include "kovra/workbench/frame/toolbox_link.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "kovra/workbench/frame/window_messages.h"
#include "kovra/workbench/output/output_bar.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
using frametest::FrameTest;

// The titles of the tabs a group shows, in order.
std::vector<std::string> Tabs(CMainFrame& frame, BarGroup group) {
    std::vector<std::string> titles;
    wxAuiNotebook* book = frame.Bars().GroupBook(group);
    for (std::size_t i = 0; i < book->GetPageCount(); ++i) titles.push_back(book->GetPageText(i).utf8_string());
    return titles;
}

std::string FrontTab(CMainFrame& frame, BarGroup group) {
    wxAuiNotebook* book = frame.Bars().GroupBook(group);
    return book->GetSelection() < 0 ? "" : book->GetPageText(book->GetSelection()).utf8_string();
}

bool GroupShown(CMainFrame& frame, BarGroup group) {
    return frame.Bars().GroupBook(group)->IsShownOnScreen();
}

using Titles = std::vector<std::string>;

TEST_F(FrameTest, TheFirstRunShowsTheSevenBarsInTheDefaultGroupsAndRemembersIt) {
    EXPECT_EQ(GetProfile().ReadInt("UserPreference", "firsttime", 0), 0);
    CMainFrame& main = MakeFrame();
    EXPECT_EQ(GetProfile().ReadInt("UserPreference", "firsttime", 0), 1);

    // Every bar exists under its title; every bar with a kind is registered under it.
    const struct {
        BarSlot bar;
        const char* title;
        int kind;
    } bars[] = {{BarSlot::Project, "Project", 0},           {BarSlot::Source, "Source", 1},
                {BarSlot::ToolBox, "ToolBox", -1},          {BarSlot::FormDesigner, "Form Designer", 4},
                {BarSlot::MenuDesigner, "Menu Designer", 8}, {BarSlot::Inspection, "Inspection", 7},
                {BarSlot::Output, "Output", 9}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.title);
        BarPane* pane = main.Bars().Pane(b.bar);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetName(), b.title);
        if (b.kind < 0) continue;
        ASSERT_NE(pane->Bar(), nullptr);
        EXPECT_EQ(pane->Bar()->GetBarKind(), b.kind);
        EXPECT_EQ(ide::bars::OfKind(b.kind), pane->Bar());
    }
    EXPECT_EQ(ide::bars::OfKind(9), dynamic_cast<ide::ControlBar*>(main.Output()));

    EXPECT_EQ(Tabs(main, BarGroup::Left), (Titles{"Project", "Source", "ToolBox"}));
    EXPECT_EQ(Tabs(main, BarGroup::RightTop), (Titles{"Form Designer", "Menu Designer"}));
    EXPECT_EQ(Tabs(main, BarGroup::Right), (Titles{"Inspection"}));
    EXPECT_EQ(Tabs(main, BarGroup::Bottom), (Titles{"Output"}));
    EXPECT_EQ(FrontTab(main, BarGroup::Left), "Project");
    EXPECT_EQ(FrontTab(main, BarGroup::RightTop), "Form Designer");
    // The left group is left of the documents, the designers above the inspection bar, the
    // output below everything.
    const wxRect left = main.Bars().GroupBook(BarGroup::Left)->GetScreenRect();
    const wxRect top = main.Bars().GroupBook(BarGroup::RightTop)->GetScreenRect();
    const wxRect right = main.Bars().GroupBook(BarGroup::Right)->GetScreenRect();
    const wxRect documents = main.DocumentBook()->GetScreenRect();
    const wxRect bottom = main.Bars().GroupBook(BarGroup::Bottom)->GetScreenRect();
    EXPECT_LT(left.GetRight(), documents.GetLeft());
    EXPECT_GT(top.GetLeft(), documents.GetRight());
    EXPECT_LT(top.GetBottom(), right.GetTop());
    EXPECT_GT(bottom.GetTop(), documents.GetBottom());

    // The five status panes: message, caret position, Caps, Num and Scroll lock.
    ASSERT_NE(main.GetStatusBar(), nullptr);
    EXPECT_EQ(main.GetStatusBar()->GetFieldsCount(), 5);
    EXPECT_GT(main.GetStatusBar()->GetStatusWidth(1), 0);
}

TEST_F(FrameTest, EachGroupDrawsItsTabsWithTheBarsArtInARowAsHighAsItsTabsNeed) {
    CMainFrame& main = MakeFrame();
    for (int g = 0; g < kBarGroupCount; ++g) {
        wxAuiNotebook* book = main.Bars().GroupBook(static_cast<BarGroup>(g));
        ASSERT_GT(book->GetPageCount(), 0u) << g;
        EXPECT_NE(dynamic_cast<BarTabArt*>(book->GetArtProvider()), nullptr) << g;
        // the tab row draws with it too (its pin button is the bars' art's)
        EXPECT_NE(dynamic_cast<BarTabArt*>(book->GetActiveTabCtrl()->GetArtProvider()), nullptr) << g;
        wxAuiNotebookPageArray pages;
        for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
            wxAuiNotebookPage page;
            page.window = book->GetPage(i);
            page.caption = book->GetPageText(i);
            pages.Add(page);
        }
        wxAuiGenericTabArt generic;
        EXPECT_EQ(book->GetTabCtrlHeight(), generic.GetBestTabCtrlSize(book, pages, wxDefaultSize)) << g;
    }
}

TEST_F(FrameTest, TogglingAndActivatingBars) {
    CMainFrame& main = MakeFrame();
    // A bar alone in its group: toggling hides the whole group and shows it again.
    ASSERT_TRUE(main.RunCommand(cmd::kToggleOutput));
    EXPECT_FALSE(main.Bars().IsShown(BarSlot::Output));
    EXPECT_TRUE(guitest::WaitFor([&] { return !GroupShown(main, BarGroup::Bottom); }));
    ASSERT_TRUE(main.RunCommand(cmd::kToggleOutput));
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupShown(main, BarGroup::Bottom); }));

    // A tab of a group comes back behind the others.
    main.RunCommand(cmd::kToggleSource);
    EXPECT_EQ(Tabs(main, BarGroup::Left), (Titles{"Project", "ToolBox"}));
    main.RunCommand(cmd::kToggleSource);
    EXPECT_EQ(Tabs(main, BarGroup::Left), (Titles{"Project", "Source", "ToolBox"}));
    EXPECT_EQ(FrontTab(main, BarGroup::Left), "Project");
    EXPECT_TRUE(main.Bars().IsTabOfGroup(BarSlot::Source));
    EXPECT_FALSE(main.Bars().IsTabOfGroup(BarSlot::Inspection));

    // Activations bring a bar to the front, showing it when hidden.
    main.RunCommand(cmd::kActivateToolBox);
    EXPECT_EQ(FrontTab(main, BarGroup::Left), "ToolBox");
    main.RunCommand(cmd::kToggleMenuDesigner);
    main.RunCommand(cmd::kActivateMenuDesigner);
    EXPECT_EQ(FrontTab(main, BarGroup::RightTop), "Menu Designer");
    main.RunCommand(cmd::kActivateOutput);
    guitest::Pump();
    EXPECT_EQ(BarPaneOf(wxWindow::FindFocus()), main.Bars().Pane(BarSlot::Output));

    // A bar moved into another group comes back with the default layout.
    main.Bars().MoveToGroup(BarSlot::Inspection, BarGroup::Bottom);
    main.RunCommand(cmd::kToggleProject);
    EXPECT_EQ(Tabs(main, BarGroup::Bottom), (Titles{"Output", "Inspection"}));
    main.RunCommand(cmd::kDefaultLayout);
    EXPECT_EQ(Tabs(main, BarGroup::Bottom), (Titles{"Output"}));
    EXPECT_EQ(Tabs(main, BarGroup::Right), (Titles{"Inspection"}));
    EXPECT_EQ(Tabs(main, BarGroup::Left), (Titles{"Project", "Source", "ToolBox"}));
    EXPECT_EQ(FrontTab(main, BarGroup::Left), "Project");
}

TEST_F(FrameTest, TheLayoutSurvivesARestartAndAForeignOneIsDropped) {
    {
        CMainFrame& main = MakeFrame();
        main.RunCommand(cmd::kToggleOutput);
        main.RunCommand(cmd::kActivateSource);
        main.Bars().MoveToGroup(BarSlot::MenuDesigner, BarGroup::Right);
        CloseFrame();
    }
    {
        CMainFrame& main = MakeFrame();
        EXPECT_FALSE(main.Bars().IsShown(BarSlot::Output));
        EXPECT_FALSE(GroupShown(main, BarGroup::Bottom));
        EXPECT_EQ(FrontTab(main, BarGroup::Left), "Source");
        EXPECT_EQ(Tabs(main, BarGroup::Right), (Titles{"Inspection", "Menu Designer"}));
        CloseFrame();
    }
    // A layout of another version is not read: the default layout takes its place.
    GetProfile().WriteInt("Workspace", "LayoutVersion", BarHost::kLayoutVersion + 1);
    CMainFrame& main = MakeFrame();
    EXPECT_TRUE(main.Bars().IsShown(BarSlot::Output));
    EXPECT_EQ(Tabs(main, BarGroup::Right), (Titles{"Inspection"}));
    CloseFrame();
    GetProfile().WriteString("Workspace", "Bars", "damaged");
    GetProfile().WriteInt("Workspace", "LayoutVersion", BarHost::kLayoutVersion);
    CMainFrame& again = MakeFrame();
    EXPECT_EQ(Tabs(again, BarGroup::Left), (Titles{"Project", "Source", "ToolBox"}));
}

// The name of the top-level window the X server shows at a point of the screen, once the mouse
// is there: what a developer sees and reaches at that point.
std::string WindowNameAt(const wxPoint& at) {
    // The pointer's window is the window manager's frame; the program's window is inside it.
    const std::string command = "xwininfo -tree -id $(xdotool mousemove --sync " + std::to_string(at.x) + " " +
                                std::to_string(at.y) + " getmouselocation --shell | sed -n 's/^WINDOW=//p') 2>/dev/null" +
                                " | sed -n 's/^ *0x[0-9a-f]* \"\\([^\"]*\\)\".*/\\1/p' | head -n 1";
    std::string name;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe)) name += line;
        ::pclose(pipe);
    }
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

// A bar group or a toolbar left floating comes back floating after a restart, at its place and
// over the frame where the developer reaches it, and the default layout docks it again.
TEST_F(FrameTest, AFloatingPaneComesBackOverTheFrameAfterARestart) {
    UserToolbarList toolbars;
    ASSERT_TRUE(toolbars.Add("Mine"));
    ASSERT_TRUE(toolbars.AddCommand(0, cmd::kBuild));
    ASSERT_TRUE(toolbars.Save(GetProfile()));
    const struct {
        const char* pane;
        const char* title;
        bool toolbar;
    } cases[] = {{"group.bottom", "Output", false}, {"usertoolbar1", "Mine", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane);
        wxRect floated;
        {
            CMainFrame& main = MakeFrame();
            wxAuiManager& manager = *wxAuiManager::GetManager(&main);
            ASSERT_TRUE(manager.GetPane(c.pane).IsOk());
            const wxPoint at = main.GetScreenRect().GetPosition() + wxPoint(300, 250);
            wxAuiPaneInfo& floating = manager.GetPane(c.pane).Float().FloatingPosition(at).Show();
            // A toolbar's window takes the bar's size.
            if (!c.toolbar) floating.FloatingSize(wxSize(260, 180));
            manager.Update();
            ASSERT_TRUE(guitest::WaitFor([&] {
                wxAuiPaneInfo& pane = manager.GetPane(c.pane);
                return pane.frame && pane.frame->IsShownOnScreen() && pane.frame->GetScreenRect().GetPosition() == at;
            }));
            floated = manager.GetPane(c.pane).frame->GetScreenRect();
            CloseFrame();
        }
        CMainFrame& main = MakeFrame();
        wxAuiManager& manager = *wxAuiManager::GetManager(&main);
        const wxPoint middle(floated.x + floated.width / 2, floated.y + floated.height / 2);
        std::string seen;
        EXPECT_TRUE(guitest::WaitFor([&] {
            const wxAuiPaneInfo& pane = manager.GetPane(c.pane);
            seen = pane.IsFloating() ? "floating" : "docked";
            if (!pane.IsFloating() || !pane.frame) return false;
            const wxRect now = pane.frame->GetScreenRect();
            seen = wxString::Format("%d,%d %dx%d", now.x, now.y, now.width, now.height).utf8_string();
            if (now != floated) return false;
            return (seen = WindowNameAt(middle)) == c.title;
        })) << "the window at the floating pane's place: " << seen;

        main.RunCommand(cmd::kDefaultLayout);
        const wxAuiPaneInfo& pane = manager.GetPane(c.pane);
        EXPECT_FALSE(pane.IsFloating());
        EXPECT_TRUE(guitest::WaitFor([&] { return pane.window->IsShownOnScreen() && pane.window->GetParent() == &main; }));
        if (c.toolbar) EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP);
        CloseFrame();
    }
}

// The Standard toolbar and the status bar hidden from the View menu stay hidden after a restart,
// and come back shown once shown again.
TEST_F(FrameTest, TheStandardToolbarAndTheStatusBarKeepTheirShownStateAfterARestart) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown again" : "hidden");
        {
            CMainFrame& main = MakeFrame();
            ASSERT_TRUE(main.StandardToolbar() && main.GetStatusBar());
            ASSERT_NE(main.IsStandardToolbarShown(), shown);
            ASSERT_NE(main.GetStatusBar()->IsShown(), shown);
            main.RunCommand(cmd::kToggleToolbar);
            main.RunCommand(cmd::kToggleStatusBar);
            CloseFrame();
        }
        CMainFrame& main = MakeFrame();
        EXPECT_EQ(main.IsStandardToolbarShown(), shown);
        EXPECT_EQ(main.StandardToolbar()->IsShownOnScreen(), shown);
        EXPECT_EQ(main.GetStatusBar()->IsShown(), shown);
        CloseFrame();
    }
}

TEST_F(FrameTest, AMaximisedFrameComesBackMaximisedAfterARestart) {
    {
        CMainFrame& main = MakeFrame();
        main.Maximize(true);
        ASSERT_TRUE(guitest::WaitFor([&] { return main.IsMaximized(); }));
        CloseFrame();
    }
    EXPECT_EQ(GetProfile().ReadInt("Workspace", "WindowMaximized", 0), 1);
    // The frame shown again fills the screen, and still does once its place and size have settled.
    CMainFrame& main = MakeFrame();
    const wxRect area = wxGetClientDisplayRect();
    EXPECT_TRUE(guitest::WaitFor([&] {
        return main.IsMaximized() && main.GetSize().x >= area.width && main.GetSize().y >= area.height;
    }))
        << main.IsMaximized() << " " << main.GetRect().x << "," << main.GetRect().y << " " << main.GetRect().width
        << "x" << main.GetRect().height;
    CloseFrame();
    EXPECT_EQ(GetProfile().ReadInt("Workspace", "WindowMaximized", 0), 1);
}

TEST_F(FrameTest, TheRecentProjectsMenuListsOpenedProjectsAndDropsADeletedOneWithItsMessage) {
    CMainFrame& main = MakeFrame();
    const std::string first = MakeSample("First");
    const std::string second = MakeSample("Second");
    ASSERT_TRUE(studio->IsProjectOpen());
    ASSERT_EQ(main.Recent().Paths(), (std::vector<std::string>{second, first}));
    wxMenuItem* item = main.GetMenuBar()->FindItem(main.WxIdOf(cmd::kRecentProjectFirst));
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->GetItemLabelText().Find("Second"), wxNOT_FOUND);
    ASSERT_NE(main.GetMenuBar()->FindItem(main.WxIdOf(cmd::kRecentProjectFirst + 1)), nullptr);

    // The first entry again: the list keeps its entries, now with First on top.
    ASSERT_TRUE(main.RunCommand(cmd::kRecentProjectFirst + 1));
    EXPECT_EQ(studio->GetProjectPath(), first);
    EXPECT_EQ(main.Recent().At(0), first);

    std::filesystem::remove(second);
    ASSERT_TRUE(main.RunCommand(cmd::kRecentProjectFirst + 1));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0],
              "Unable to open this project [" + second + "]. The project file is invalid or does not exist.");
    EXPECT_EQ(main.Recent().Paths(), (std::vector<std::string>{first}));
    EXPECT_EQ(main.GetMenuBar()->FindItem(main.WxIdOf(cmd::kRecentProjectFirst + 1)), nullptr);
    EXPECT_EQ(GetProfile().ReadString("Recent Projects", "project2", "x"), "");
}

// A toolbox that records the reset to its "None" tool.
class FakeToolBox : public wxPanel, public ToolBoxLink {
public:
    explicit FakeToolBox(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS) {}
    int SelectedTool() const override { return tool; }
    void SelectNone() override { tool = 0; }
    int tool = 3;
};

TEST_F(FrameTest, EscapeInTheToolBoxPutsItBackOnNoneAndNowhereElse) {
    SetBarContentFactory(BarSlot::ToolBox, [](wxWindow* parent) { return new FakeToolBox(parent); });
    CMainFrame& main = MakeFrame();
    SetBarContentFactory(BarSlot::ToolBox, {});
    auto* toolbox = dynamic_cast<FakeToolBox*>(TheToolBox());
    ASSERT_NE(toolbox, nullptr);

    // Hidden behind the Project tab and not under the mouse: nothing changes.
    main.Bars().Pane(BarSlot::Inspection)->Content()->SetFocus();
    wxUIActionSimulator().MouseMove(main.DocumentBook()->GetScreenRect().GetPosition() + wxPoint(50, 50));
    guitest::Pump();
    PostNotifyEscape(&main, EscapeReason::EscapeKey);
    guitest::Pump();
    EXPECT_EQ(toolbox->tool, 3);

    main.RunCommand(cmd::kActivateToolBox);
    toolbox->SetFocus();
    guitest::WaitFor([&] { return wxWindow::FindFocus() == toolbox; });
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return toolbox->tool == 0; }));

    CloseFrame();
    EXPECT_EQ(TheToolBox(), nullptr);
}

// The Edit commands ask the focused bar at every idle pass whether a paste could act; the bars
// keep their answer until the clipboard changes, which only holds while the clipboard is watched.
TEST_F(FrameTest, TheClipboardIsWatchedSoIdlePassesKeepTheirAnswer) {
    CMainFrame& main = MakeFrame();
    EXPECT_EQ(CObjectClipboard::Owner(), &main);
    const unsigned long before = CObjectClipboard::Generation();
    guitest::Pump();
    EXPECT_EQ(CObjectClipboard::Generation(), before);
    CObjectClipboard::SetText("<Defined/>");
    EXPECT_NE(CObjectClipboard::Generation(), before);
    CloseFrame();
}

// Reading the clipboard waits on its owner, another program: the start-up must not.
TEST_F(FrameTest, MakingTheFrameReadsNothingFromTheClipboard) {
    const unsigned long reads = CObjectClipboard::ReadCount();
    workbench::FrameSetup setup;
    setup.studio = studio.get();
    setup.prompts = &prompts;
    setup.dialogs = &dialogs;
    frame = new CMainFrame(std::move(setup));
    EXPECT_EQ(CObjectClipboard::ReadCount(), reads);
    EXPECT_EQ(CObjectClipboard::Owner(), frame);
    CloseFrame();
}

TEST_F(FrameTest, TheShutdownTakesTheBarsOutAndGivesTheStreamsBack) {
    std::streambuf* before = std::cout.rdbuf();
    MakeFrame();
    EXPECT_NE(std::cout.rdbuf(), before);
    EXPECT_NE(ide::bars::OfKind(ide::kOutputBar), nullptr);
    CloseFrame();
    EXPECT_EQ(std::cout.rdbuf(), before);
    EXPECT_EQ(ide::bars::OfKind(ide::kOutputBar), nullptr);
    EXPECT_EQ(ide::bars::OfKind(ide::kResourceTreeBar), nullptr);
    EXPECT_EQ(GetMainFrame(), nullptr);
}

}  // namespace
