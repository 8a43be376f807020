// The frame's keys wherever the focus is, and the window's layout and placement, driven through
// real keys and mouse moves under a window manager.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/aui/aui.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_content.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/toolbox_link.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"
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

}  // namespace
