// The popup menus of the real main frame and of the windows over it (a project tree's context
// menu, the editor toolbar's drop-downs, the Find in Files dialog's ">" menus, a floating bar
// group's menu): while their entries are highlighted with the arrow keys the status bar says
// what each does, and "Ready" once the menu is gone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>

#include <wx/aui/aui.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/project/profile.h"
#include "kovra/designers/dropdowns/editor_dropdowns.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/find/find_in_files_dlg.h"
#include "kovra/workbench/find/find_tokens.h"
#include "kovra/workbench/frame/bar_host.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
using ContextMenuHelp = frametest::FrameTest;

std::string Message(CMainFrame& main) { return main.GetStatusBar()->GetStatusText(0).utf8_string(); }

// Types keys into a popup menu while it is up (the test's own code waits until it closes): each
// key once the status bar says what the key before should have made it say, or after a second
// without it. Keeps what the pane said after each key.
class MenuWalk {
public:
    MenuWalk(CMainFrame& main, wxWindow& owner, std::vector<std::pair<int, std::string>> steps)
        : main_(main), owner_(owner), steps_(std::move(steps)) {
        owner_.Bind(wxEVT_MENU_OPEN, &MenuWalk::OnOpen, this);
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    }
    ~MenuWalk() { owner_.Unbind(wxEVT_MENU_OPEN, &MenuWalk::OnOpen, this); }

    bool Done() const { return said.size() == steps_.size(); }
    std::vector<std::string> said;

private:
    void OnOpen(wxMenuEvent& event) {
        event.Skip();
        if (timer_.IsRunning() || !said.empty()) return;
        wxUIActionSimulator().Char(steps_[0].first);
        waited_ = 0;
        timer_.Start(25);
    }
    void Tick() {
        const std::string& expected = steps_[said.size()].second;
        if (Message(main_) != expected && ++waited_ < 40) return;
        said.push_back(Message(main_));
        waited_ = 0;
        if (Done()) {
            timer_.Stop();
            return;
        }
        wxUIActionSimulator().Char(steps_[said.size()].first);
    }

    CMainFrame& main_;
    wxWindow& owner_;
    std::vector<std::pair<int, std::string>> steps_;
    wxTimer timer_;
    int waited_ = 0;
};

// The first window of that class under window (itself included); null when none is.
template <class Window>
Window* FindUnder(wxWindow* window) {
    if (auto* found = dynamic_cast<Window*>(window)) return found;
    for (wxWindow* child : window->GetChildren())
        if (auto* found = FindUnder<Window>(child)) return found;
    return nullptr;
}

// A click on the button, with the keys of steps typed into the menu it opens; what the status
// bar said after each key.
std::vector<std::string> WalkMenuOf(CMainFrame& main, wxWindow& owner, wxButton& button,
                                    std::vector<std::pair<int, std::string>> steps) {
    const std::string stale = "The title shown in the form's title bar";  // a row's description
    main.SetStatusText(stale, 0);
    MenuWalk walk(main, owner, std::move(steps));
    guitest::ClickAt(button.GetScreenRect().GetPosition() + wxPoint(button.GetSize().x / 2, button.GetSize().y / 2));
    EXPECT_TRUE(guitest::WaitFor([&] { return walk.Done(); }, std::chrono::seconds(15)));
    guitest::Pump();
    return walk.said;
}

TEST_F(ContextMenuHelp, AProjectTreesContextMenuSaysWhatItsHighlightedEntriesDo) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    ASSERT_NE(resources, nullptr);
    designers::CKovraTreeCtrl& tree = resources->Tree();
    int form = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &form));
    main.Documents().CloseAll();
    const std::size_t controls = studio->GetPtr(form)->Children().size();
    // What the inspector said about a row must not stay while the menu is used.
    main.SetStatusText("The title shown in the form's title bar", 0);

    // A form's menu begins with Add Label and Add Field.
    const std::string label = CommandDescription(kActionAddLabel);
    const std::string field = CommandDescription(kActionAddLabel + 1);
    MenuWalk walk(main, tree, {{WXK_HOME, label}, {WXK_DOWN, field}, {WXK_UP, label}, {WXK_ESCAPE, "Ready"}});
    wxUIActionSimulator sim;
    sim.MouseMove(treetest::ItemPoint(tree, form));
    guitest::Pump();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([&] { return walk.Done(); }, std::chrono::seconds(15)));
    EXPECT_EQ(walk.said, (std::vector<std::string>{label, field, label, "Ready"}));
    // Nothing was chosen: the form has no new control.
    EXPECT_EQ(studio->GetPtr(form)->Children().size(), controls);
}

// The Form drop-down's entries show a form: each says so. The FunctionList's entries are the
// file's functions, no commands: the pane is idle while they are highlighted, as over a menu's
// title, rather than keep what it said before.
TEST_F(ContextMenuHelp, TheEditorToolbarsDropDownsSayWhatTheirEntriesDo) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    ASSERT_TRUE(main.Documents().Open((std::filesystem::path(studio->GetProjectPath()).parent_path() / "mainForm.qc").string()));
    auto* dropDowns = FindUnder<designers::EditorDropDowns>(&main);
    ASSERT_NE(dropDowns, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return dropDowns->IsShownOnScreen(); }));
    std::vector<wxButton*> buttons;
    for (wxWindow* child : dropDowns->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child)) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);

    const std::string form = CommandDescription(cmd::kFormsFirst);
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(WalkMenuOf(main, *dropDowns, *buttons[0], {{WXK_HOME, form}, {WXK_ESCAPE, "Ready"}}),
              (std::vector<std::string>{form, "Ready"}));
    EXPECT_EQ(WalkMenuOf(main, *dropDowns, *buttons[1], {{WXK_HOME, "Ready"}, {WXK_DOWN, "Ready"}, {WXK_ESCAPE, "Ready"}}),
              (std::vector<std::string>{"Ready", "Ready", "Ready"}));
}

// The Find in Files dialog has no status bar: the main frame's, under it, says what the entries
// of its ">" menus insert or choose.
TEST_F(ContextMenuHelp, TheFindInFilesMenusSayWhatTheirEntriesDoInTheFramesStatusBar) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    CFindInFilesDlg* dialog = new CFindInFilesDlg(&main, GetProfile(), std::filesystem::path(studio->GetProjectPath()).parent_path().string());
    dialog->Show();
    ASSERT_TRUE(guitest::WaitFor([&] { return dialog->IsShownOnScreen() && dialog->IsActive(); }));
    const auto tokens = FindTokens();
    const std::string any = CommandDescription(tokens[0].command), start = CommandDescription(tokens[1].command);
    for (const FindToken& token : tokens) EXPECT_STRNE(CommandDescription(token.command), "") << token.name;
    EXPECT_EQ(WalkMenuOf(main, *dialog, *dialog->TokenButton(), {{WXK_HOME, any}, {WXK_DOWN, start}, {WXK_ESCAPE, "Ready"}}),
              (std::vector<std::string>{any, start, "Ready"}));
    const std::string project = CommandDescription(cmd::kFindFolderProject), documents = CommandDescription(cmd::kFindFolderDocuments);
    EXPECT_EQ(WalkMenuOf(main, *dialog, *dialog->FolderButton(), {{WXK_HOME, project}, {WXK_DOWN, documents}, {WXK_ESCAPE, "Ready"}}),
              (std::vector<std::string>{project, documents, "Ready"}));
    // Nothing was chosen.
    EXPECT_TRUE(dialog->FindBox()->GetValue().empty());
    dialog->Destroy();
}

// A bar group floated off the frame is a window of its own: its tabs' menu still says what Auto
// Hide does in the frame's status bar.
TEST_F(ContextMenuHelp, AFloatingBarGroupsMenuSaysWhatAutoHideDoesInTheFramesStatusBar) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    wxAuiNotebook* book = main.Bars().GroupBook(BarGroup::Bottom);
    ASSERT_NE(book, nullptr);
    wxAuiManager* manager = wxAuiManager::GetManager(&main);
    ASSERT_NE(manager, nullptr);
    manager->GetPane(book).Float().FloatingPosition(main.GetScreenPosition() + wxPoint(200, 200));
    manager->Update();
    ASSERT_TRUE(guitest::WaitFor([&] { return book->IsShownOnScreen() && wxGetTopLevelParent(book) != &main; }));
    auto* tabs = FindUnder<wxAuiTabCtrl>(book);
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return tabs->IsShownOnScreen() && tabs->GetPageCount() > 0 && !tabs->GetPage(0).rect.IsEmpty(); }));
    const wxRect tab = tabs->GetPage(0).rect;

    const std::string autoHide = CommandDescription(cmd::kGroupAutoHide);
    main.SetStatusText("The title shown in the form's title bar", 0);
    MenuWalk walk(main, *book, {{WXK_HOME, autoHide}, {WXK_ESCAPE, "Ready"}});
    wxUIActionSimulator sim;
    sim.MouseMove(tabs->ClientToScreen(tab.GetPosition() + wxPoint(tab.width / 2, tab.height / 2)));
    guitest::Pump();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([&] { return walk.Done(); }, std::chrono::seconds(15)));
    EXPECT_EQ(walk.said, (std::vector<std::string>{autoHide, "Ready"}));
    // Nothing was chosen: the group still floats.
    EXPECT_TRUE(manager->GetPane(book).IsFloating());
}

}  // namespace
