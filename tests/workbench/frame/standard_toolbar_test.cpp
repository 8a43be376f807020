// The Standard toolbar as a pane of the frame's layout: shown or hidden as the developer left it,
// back at the top with the default layout, found at the top after a layout
// saved without it, and its buttons that do not fit a narrow window put in its overflow.
#include <gtest/gtest.h>

#include <string>

#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/frame/command_ids.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using frametest::FrameTest;
using workbench::CMainFrame;
namespace cmd = workbench::cmd;

// Where the toolbar sits in the frame, once it is on the screen.
wxRect PlaceOf(CMainFrame& main) {
    const wxAuiToolBar* bar = main.StandardToolbar();
    return wxRect(main.ScreenToClient(bar->GetScreenPosition()), bar->GetSize());
}

bool ShownAt(CMainFrame& main, const wxRect& place) {
    return guitest::WaitFor([&] { return main.StandardToolbar()->IsShownOnScreen() && PlaceOf(main) == place; });
}

bool Hidden(CMainFrame& main) {
    return guitest::WaitFor([&] { return !main.IsStandardToolbarShown() && !main.StandardToolbar()->IsShownOnScreen(); });
}

wxRect DefaultPlace(CMainFrame& main) {
    main.Raise();
    EXPECT_TRUE(guitest::WaitFor([&] { return main.StandardToolbar()->IsShownOnScreen(); }));
    guitest::Pump();
    return PlaceOf(main);
}

TEST_F(FrameTest, TheStandardToolbarHiddenByItsMenuStaysHiddenAfterARestartAndDefaultLayoutBringsItBackAtTheTop) {
    wxRect top;
    {
        CMainFrame& main = MakeFrame();
        top = DefaultPlace(main);
        EXPECT_LE(top.y, 4);
        // Its right-click menu's first entry, "Standard Toolbar", hides it.
        const auto onButton = guitest::ToolPoint(*main.StandardToolbar(), main.WxIdOf(cmd::kProjectNew));
        ASSERT_TRUE(onButton.has_value());
        {
            guitest::PopupChooser chooser(main, 0);
            wxUIActionSimulator sim;
            sim.MouseMove(*onButton);
            guitest::Pump();
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
            EXPECT_TRUE(Hidden(main));
        }
        CloseFrame();
    }
    {
        CMainFrame& main = MakeFrame();
        main.Raise();
        EXPECT_TRUE(Hidden(main));
        // Alt+D, the default layout, shows it at its place again.
        wxUIActionSimulator().Char('d', wxMOD_ALT);
        EXPECT_TRUE(ShownAt(main, top));
    }
}

// A layout saved by a Kovra whose Standard toolbar was not one of its panes names no pane for it:
// the toolbar is at the top, shown unless that Kovra had it hidden.
TEST_F(FrameTest, ALayoutSavedWithoutAPaneForTheStandardToolbarShowsItAtTheTop) {
    wxRect top;
    std::string panes;
    {
        CMainFrame& main = MakeFrame();
        top = DefaultPlace(main);
        CloseFrame();
        panes = GetProfile().ReadString("Workspace", "Panes", "");
    }
    const std::size_t begin = panes.find("name=standardtoolbar;");
    ASSERT_NE(begin, std::string::npos) << panes;
    const std::size_t end = panes.find('|', begin);
    ASSERT_NE(end, std::string::npos);
    panes.erase(begin, end + 1 - begin);

    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        GetProfile().WriteString("Workspace", "Panes", panes);
        GetProfile().WriteInt("Workspace", "StandardToolbarShown", shown ? 1 : 0);
        CMainFrame& main = MakeFrame();
        main.Raise();
        if (shown)
            EXPECT_TRUE(ShownAt(main, top));
        else
            EXPECT_TRUE(Hidden(main));
        CloseFrame();
    }
}

// In a window too narrow for the toolbar, the buttons that do not fit leave the bar for its
// overflow, and come back as the window widens.
TEST_F(FrameTest, TheStandardToolbarsButtonsThatDoNotFitGoToItsOverflow) {
    CMainFrame& main = MakeFrame();
    wxAuiToolBar* bar = main.StandardToolbar();
    DefaultPlace(main);
    const wxSize wide = main.GetSize();
    const int build = main.WxIdOf(cmd::kBuild);
    ASSERT_TRUE(guitest::ToolPoint(*bar, build).has_value());
    EXPECT_TRUE(bar->GetOverflowVisible());
    main.SetSize(wxSize(260, wide.y));
    EXPECT_TRUE(guitest::WaitFor([&] { return !bar->GetToolFits(build) && bar->GetToolFits(main.WxIdOf(cmd::kProjectNew)); }));
    EXPECT_FALSE(guitest::ToolPoint(*bar, build).has_value());
    main.SetSize(wide);
    EXPECT_TRUE(guitest::WaitFor([&] { return guitest::ToolPoint(*bar, build).has_value(); }));
}

}  // namespace
