/*
 * Checks choosing tools in the toolbox: the tool table and row layout, the selected tool, and the
 * cursor armed for it. A real frame is shown for each test, and tools are picked either by a
 * direct call or by simulated mouse and keys. The current toolbox and the armed cursor are reached
 * through free functions, not through the fixture, so they have to be released when the window
 * goes.
 */
#include <gtest/gtest.h>

#include <wx/cursor.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "kovra/designers/toolbox/kovra_toolbox.h"
#include "kovra/designers/toolbox/toolbox_tools.h"
#include "tests/gui_support/gui_test.h"

namespace designers {
namespace {

class ToolBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "toolbox", wxPoint(20, 20), wxSize(200, 400));
        toolbox = new CKovraToolBox(frame);
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
    }
    // Destroying a frame is deferred by wxWidgets; pumping events lets it happen before the next
    // test. The toolbox goes with it as its child.
    void TearDown() override {
        frame->Destroy();
        guitest::Pump();
    }
    wxFrame* frame = nullptr;
    CKovraToolBox* toolbox = nullptr;
};

TEST_F(ToolBoxTest, ThePageHoldsFifteenToolsWithTheirCursors) {
    EXPECT_EQ(kTools.size(), 15u);
    EXPECT_EQ(kTools[0].name, "None");
    EXPECT_EQ(kTools[3].name, "Button");
    EXPECT_EQ(kTools[14].name, "Graffiti");
    EXPECT_EQ(kTools[1].cursorId, 232);
    EXPECT_EQ(kTools[14].cursorId, 245);
    EXPECT_EQ(ToolPageLayout::ToolAt(5), -1);  // the caption
    EXPECT_EQ(ToolPageLayout::ToolAt(ToolPageLayout::RowTop(3) + 2), 3);
    // Tools are numbered 0 to 14, so row 15 begins just past the last one.
    EXPECT_EQ(ToolPageLayout::ToolAt(ToolPageLayout::RowTop(15)), -1);
}

TEST_F(ToolBoxTest, ClickingAToolArmsItsCursorAndTheNextOneReplacesIt) {
    EXPECT_EQ(workbench::TheToolBox(), toolbox);
    EXPECT_TRUE(toolbox->ClickTool(0, 1));
    ASSERT_NE(GetToolCursor(), nullptr);
    // A copy shares the cursor itself, so it tells whether the armed one is still the Label's.
    const wxCursor label = *GetToolCursor();
    EXPECT_TRUE(label.IsOk());
    EXPECT_TRUE(toolbox->ClickTool(0, 2));
    EXPECT_EQ(toolbox->GetSelectedTool(), 2);
    EXPECT_EQ(toolbox->SelectedTool(), 2);  // the type code of a Field
    ASSERT_NE(GetToolCursor(), nullptr);
    EXPECT_TRUE(GetToolCursor()->IsOk());
    EXPECT_FALSE(GetToolCursor()->IsSameAs(label));
    // Tool 0 is "None": choosing it succeeds but leaves no cursor armed.
    EXPECT_TRUE(toolbox->ClickTool(0, 0));
    EXPECT_EQ(GetToolCursor(), nullptr);
    EXPECT_EQ(toolbox->SelectedTool(), 0);
}

TEST_F(ToolBoxTest, MissingPagesAndToolsChangeNothing) {
    // A selection other than the default, so that the refused clicks below can be seen to leave it
    // alone.
    toolbox->ClickTool(0, 3);
    EXPECT_FALSE(toolbox->ClickTool(0, 15));
    EXPECT_FALSE(toolbox->ClickTool(1, 0));
    EXPECT_EQ(toolbox->GetSelectedTool(), 3);
    EXPECT_NE(GetToolCursor(), nullptr);
}

TEST_F(ToolBoxTest, AClickOnARowAndEscapeWithTheMouse) {
    wxUIActionSimulator sim;
    // The simulator moves the mouse in screen coordinates.
    const wxPoint row = toolbox->ClientToScreen(wxPoint(30, ToolPageLayout::RowTop(3) + 5));
    sim.MouseMove(row);
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([this] { return toolbox->GetSelectedTool() == 3; }));
    EXPECT_NE(GetToolCursor(), nullptr);
    // Simulated keys go to the focused window, so Escape must wait until the toolbox has the
    // focus.
    toolbox->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([this] { return toolbox->HasFocus(); }));
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitFor([this] { return toolbox->GetSelectedTool() == 0; }));
    EXPECT_EQ(GetToolCursor(), nullptr);
}

TEST_F(ToolBoxTest, DestroyingTheToolBoxLetsGoOfIt) {
    // Arms a cursor first, so that finding none afterwards shows the destruction cleared it.
    toolbox->ClickTool(0, 4);
    toolbox->Destroy();
    guitest::Pump();
    EXPECT_EQ(workbench::TheToolBox(), nullptr);
    EXPECT_EQ(GetToolCursor(), nullptr);
}

}  // namespace
}  // namespace designers
