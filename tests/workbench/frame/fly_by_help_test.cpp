// The status bar's message pane says what the highlighted menu item or the toolbar button under
// the pointer does, and "Ready" once nothing is highlighted, through real keys and pointer moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/find/find_in_files_dlg.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "kovra/workbench/frame/user_tools.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
using namespace std::chrono_literals;
using frametest::FrameTest;
namespace fs = std::filesystem;

constexpr const char* kStale = "The title shown in the form's title bar";  // a row's description

std::string Message(CMainFrame& main) { return main.GetStatusBar()->GetStatusText(0).utf8_string(); }

// Waits until the pane says text; on failure the assertion shows what it said.
::testing::AssertionResult Says(CMainFrame& main, const std::string& text) {
    if (guitest::WaitFor([&] { return Message(main) == text; }, 5s)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pane says \"" << Message(main) << "\", not \"" << text << "\"";
}

// Rests the pointer on a toolbar button until the pane says text, the way a hand does: it follows
// the button if the window manager still moves the window on a loaded machine, and it never
// holds perfectly still. Under load the toolkit at times drops the single motion a simulated
// jump makes (it asks X for motion as hints); a real pointer's next motion gets through, so the
// pointer trembles by a pixel inside the button until the pane answers. On failure, says where
// the pointer and the button were.
::testing::AssertionResult RestsOn(CMainFrame& main, const wxAuiToolBar& bar, int command, const std::string& text) {
    wxUIActionSimulator sim;
    std::optional<wxPoint> aim;
    auto moved = std::chrono::steady_clock::now();
    int tremble = 0;
    const bool said = guitest::WaitFor(
        [&] {
            if (Message(main) == text) return true;
            const auto point = guitest::ToolPoint(bar, main.WxIdOf(command));
            const auto now = std::chrono::steady_clock::now();
            if (point && (point != aim || now - moved > 300ms)) {
                tremble = point != aim ? 0 : 1 - tremble;
                aim = point;
                sim.MouseMove(*aim + wxPoint(tremble, 0));
                moved = now;
            }
            return false;
        },
        5s);
    if (said) return ::testing::AssertionSuccess();
    const wxPoint pointer = wxGetMousePosition();
    auto failure = ::testing::AssertionFailure() << "the pane says \"" << Message(main) << "\", not \"" << text
                                                 << "\"; pointer at " << pointer.x << "," << pointer.y;
    if (aim) failure << ", button's middle at " << aim->x << "," << aim->y;
    return failure;
}

// A point of the screen inside the editor area, away from every bar and button.
wxPoint Away(CMainFrame& main) {
    const wxRect area = main.DocumentBook()->GetScreenRect();
    return area.GetPosition() + wxPoint(area.width / 2, area.height / 2);
}

// The descriptions that the entries of a menu and its submenus carry.
void CollectHelp(const wxMenu& menu, std::set<std::string>& out) {
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (const wxMenu* sub = item->GetSubMenu()) CollectHelp(*sub, out);
        else if (!item->IsSeparator()) out.insert(item->GetHelp().utf8_string());
    }
}

TEST_F(FrameTest, MenuItemsSayWhatTheyDoWhileTheArrowKeysHighlightThemAndReadyOnceTheMenuCloses) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    wxMenuBar* bar = main.GetMenuBar();
    std::set<std::string> projectHelp;
    CollectHelp(*bar->GetMenu(static_cast<size_t>(bar->FindMenu("Project"))), projectHelp);

    // What the inspector said about its row must not stay while the menu is used.
    main.SetStatusText(kStale, 0);
    ASSERT_TRUE(guitest::OpenMenuWithKey('p'));
    const std::string build = CommandDescription(cmd::kBuild);
    std::vector<std::string> seen;
    wxUIActionSimulator sim;
    for (int n = 0; n < 12 && (seen.empty() || seen.back() != build); ++n) {
        const std::string before = Message(main);
        sim.Char(WXK_DOWN);
        guitest::WaitFor([&] { return Message(main) != before; }, 2s);
        seen.push_back(Message(main));
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), build);
    EXPECT_NE(std::find(seen.begin(), seen.end(), CommandDescription(cmd::kProjectOpen)), seen.end());
    for (const std::string& text : seen) {
        EXPECT_NE(text, kStale);
        // The Add submenu's own entry has no command: the pane is idle there.
        EXPECT_TRUE(projectHelp.count(text) || text == "Ready") << text;
    }

    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(Says(main, "Ready"));
}

TEST_F(FrameTest, ToolbarButtonsSayWhatTheyDoWhileThePointerRestsOnThemAndReadyOnceItLeaves) {
    UserToolbarList toolbars;
    toolbars.Add("Mine");
    toolbars.AddCommand(0, cmd::kEditCut);
    toolbars.AddCommand(0, cmd::kOptions);  // no image: the button shows its name
    toolbars.Save(GetProfile());
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    guitest::Pump();
    wxUIActionSimulator sim;
    sim.MouseMove(Away(main));
    guitest::Pump();

    // The Standard toolbar's Build button, with a row's description in the pane before.
    main.SetStatusText(kStale, 0);
    EXPECT_TRUE(RestsOn(main, *main.StandardToolbar(), cmd::kBuild, CommandDescription(cmd::kBuild)));
    // Straight onto its neighbour, Find In Files.
    EXPECT_TRUE(RestsOn(main, *main.StandardToolbar(), cmd::kFindInFiles, CommandDescription(cmd::kFindInFiles)));
    sim.MouseMove(Away(main));
    EXPECT_TRUE(Says(main, "Ready"));

    // The developer's own toolbar: a button with an image and one with only its name.
    wxAuiToolBar* mine = main.UserToolbars().Bar(0);
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return mine->IsShownOnScreen(); }));
    for (int command : {cmd::kEditCut, cmd::kOptions})
        EXPECT_TRUE(RestsOn(main, *mine, command, CommandDescription(command))) << command;
    sim.MouseMove(Away(main));
    EXPECT_TRUE(Says(main, "Ready"));
}

// A button that opens a dialog: the pointer goes from the button to the dialog and the dialog is
// closed; the button is not left lit and the pane says "Ready", not the button's help, once the
// pointer works elsewhere.
TEST_F(FrameTest, AToolbarButtonThatOpensADialogLeavesNoHelpBehindOnceTheDialogClosed) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Raise();
    ASSERT_TRUE(guitest::WaitFor([&] { return main.IsActive(); }));
    wxUIActionSimulator sim;
    sim.MouseMove(Away(main));
    guitest::Pump();
    const auto find = guitest::ToolPoint(*main.StandardToolbar(), main.WxIdOf(cmd::kFindInFiles));
    ASSERT_TRUE(find.has_value());
    sim.MouseMove(*find);
    ASSERT_TRUE(Says(main, CommandDescription(cmd::kFindInFiles)));

    // Inside the dialog's own loop: the pointer onto the dialog, then Escape.
    bool inDialog = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CFindInFilesDlg*>(window); dialog && dialog->IsModal() && dialog->IsActive()) {
                poll.Stop();
                inDialog = true;
                const wxRect area = dialog->GetScreenRect();
                sim.MouseMove(area.GetPosition() + wxPoint(area.width / 2, area.height / 2));
                guitest::Pump();
                // Escape once the dialog has the keys, as a developer sees its field ready.
                guitest::WaitFor([&] {
                    const wxWindow* focus = wxWindow::FindFocus();
                    return focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == dialog;
                });
                // Closing it is not what is tested here: a key the loaded X server dropped is
                // pressed again.
                sim.Char(WXK_ESCAPE);
                if (!guitest::WaitFor([&] { return !dialog->IsModal(); }, 3s)) sim.Char(WXK_ESCAPE);
                if (!guitest::WaitFor([&] { return !dialog->IsModal(); })) {
                    ADD_FAILURE() << "the Find In Files dialog stayed open";
                    dialog->EndModal(wxID_CANCEL);
                }
                return;
            }
    });
    poll.Start(50);
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return inDialog; }, 10s));
    ASSERT_TRUE(guitest::WaitFor([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<CFindInFilesDlg*>(window)) return false;
        return true;
    }));
    // Nor does the button stay lit.
    const wxAuiToolBarItem* button = main.StandardToolbar()->FindTool(main.WxIdOf(cmd::kFindInFiles));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(guitest::WaitFor([&] { return !(button->GetState() & wxAUI_BUTTON_STATE_HOVER); }));
    guitest::ClickAt(Away(main));
    EXPECT_TRUE(Says(main, "Ready"));
    // Back on the button, its help shows again.
    sim.MouseMove(*find);
    EXPECT_TRUE(Says(main, CommandDescription(cmd::kFindInFiles)));
}

// Every entry of the menu bar, the entries made from the developer's lists among them, carries
// its command's description, and no command with an entry goes without one.
TEST_F(FrameTest, EveryMenuEntryCarriesItsCommandsDescription) {
    UserToolList tools;
    tools.Add({"Grep", "grep", "", ""});
    tools.Save(GetProfile());
    UserToolbarList toolbars;
    toolbars.Add("Mine");
    toolbars.Save(GetProfile());
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    const fs::path source = tmp / "first.qc";
    std::ofstream(source) << "int a;\n";
    ASSERT_TRUE(main.Documents().Open(source.string()));
    wxMenuBar* bar = main.GetMenuBar();
    ASSERT_TRUE(guitest::WaitFor([&] { return bar->FindItem(main.WxIdOf(cmd::kWindowFirst)) != nullptr; }));
    ASSERT_NE(bar->FindItem(main.WxIdOf(cmd::kRecentProjectFirst)), nullptr);
    ASSERT_NE(bar->FindItem(main.WxIdOf(cmd::kUserToolFirst)), nullptr);
    ASSERT_NE(bar->FindItem(main.WxIdOf(cmd::kUserToolbarFirst)), nullptr);

    int checked = 0;
    const std::function<void(const wxMenu&)> check = [&](const wxMenu& menu) {
        for (const wxMenuItem* item : menu.GetMenuItems()) {
            if (const wxMenu* sub = item->GetSubMenu()) {
                check(*sub);
                continue;
            }
            if (item->IsSeparator()) continue;
            const int command = main.CommandOf(item->GetId());
            const std::string label = item->GetItemLabelText().utf8_string();
            EXPECT_STRNE(CommandDescription(command), "") << label;
            EXPECT_EQ(item->GetHelp().utf8_string(), CommandDescription(command)) << label;
            ++checked;
        }
    };
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) check(*bar->GetMenu(i));
    EXPECT_GT(checked, 50);

    // The Standard toolbar's buttons carry theirs for the status bar.
    wxAuiToolBar* standard = main.StandardToolbar();
    for (size_t i = 0; i < standard->GetToolCount(); ++i) {
        const wxAuiToolBarItem* tool = standard->FindToolByIndex(static_cast<int>(i));
        if (tool->GetKind() == wxITEM_SEPARATOR) continue;
        EXPECT_EQ(tool->GetLongHelp().utf8_string(), CommandDescription(main.CommandOf(tool->GetId()))) << tool->GetLabel();
        EXPECT_FALSE(tool->GetLongHelp().empty()) << tool->GetLabel();
    }
}

TEST_F(FrameTest, TheStatusBarSaysReadyWhenAMessageIsTakenBack) {
    CMainFrame& main = MakeFrame();
    EXPECT_EQ(Message(main), "Ready");
    main.SetStatusText("Definition not found", 0);
    EXPECT_EQ(Message(main), "Definition not found");
    // What the inspector does when its selection goes: it clears the text it wrote.
    main.SetStatusText(wxString(), 0);
    EXPECT_EQ(Message(main), "Ready");
}

}  // namespace
