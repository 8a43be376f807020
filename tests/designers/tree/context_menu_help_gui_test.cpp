// A project tree's context menu in the real main frame: while its entries are highlighted with
// the arrow keys the status bar says what each does, and "Ready" once the menu is gone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_descriptions.h"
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

}  // namespace
