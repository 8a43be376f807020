// The Standard toolbar as a pane of the frame's layout: shown or hidden as the developer left it,
// docked on a side and back at the top with the default layout, found at the top after a layout
// saved without it, and its buttons that do not fit a narrow window reached through its overflow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/customize/customize_dialog.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_content.h"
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

// Shown docked on the left side, its buttons one above the other.
bool Upright(CMainFrame& main) {
    const wxRect place = PlaceOf(main);
    return main.StandardToolbar()->IsShownOnScreen() && place.x <= 4 && place.height > 4 * place.width;
}

wxRect DefaultPlace(CMainFrame& main) {
    main.Raise();
    EXPECT_TRUE(guitest::WaitFor([&] { return main.StandardToolbar()->IsShownOnScreen(); }));
    guitest::Pump();
    return PlaceOf(main);
}

// A toolbar is worked with the mouse, as the toolkit's own toolbar is: neither the keys the window
// gives away as it shows nor Tab go to one, so what the developer types first reaches a window that
// takes it.
TEST_F(FrameTest, NoToolbarTakesTheKeys) {
    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(guitest::WaitFor([&] { return main.IsActive() && wxWindow::FindFocus() != nullptr; }));
    const auto inToolbar = [] {
        for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
            if (wxDynamicCast(window, wxAuiToolBar)) return true;
        return false;
    };
    EXPECT_FALSE(inToolbar());
    wxUIActionSimulator sim;
    for (int i = 0; i < 12; ++i) {
        sim.Char(WXK_TAB);
        guitest::Pump();
        EXPECT_FALSE(inToolbar()) << "after " << i + 1 << " Tab";
    }
}

// A start with a source open in front (its project's editors come back): what the developer types
// first goes into that editor, whichever window had the keys while the main window was made.
TEST_F(FrameTest, AtStartTheKeysAreInTheEditorInFront) {
    const std::filesystem::path file = tmp / "started.qc";
    std::ofstream(file) << "int x;\n";
    workbench::FrameSetup setup;
    setup.studio = studio.get();
    setup.prompts = &prompts;
    setup.dialogs = &dialogs;
    frame = new CMainFrame(std::move(setup));
    ASSERT_TRUE(frame->Documents().Open(file.string()));
    wxStyledTextCtrl* editor = frame->Documents().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    // As the toolkit gives them to the first window that takes keys (a button of the editor
    // toolbar, which these tests do not make).
    auto* first = new wxTextCtrl(frame, wxID_ANY);
    first->SetFocus();
    ASSERT_TRUE(guitest::ShowAndActivate(frame));
    EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
    wxUIActionSimulator().Text("ok");
    EXPECT_TRUE(guitest::WaitFor([&] { return editor->GetText().StartsWith("ok"); })) << editor->GetText().utf8_string();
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

        // Docked on the left side it stands upright, and stays there after a restart. (Set as
        // the manager docks a toolbar dropped there: at the size the bar asks for upright.)
        wxAuiToolBar* bar = main.StandardToolbar();
        wxAuiManager* manager = wxAuiManager::GetManager(bar);
        ASSERT_NE(manager, nullptr);
        manager->GetPane(bar).Left().Row(0).Layer(10).BestSize(bar->GetHintSize(wxAUI_DOCK_LEFT));
        manager->Update();
        EXPECT_TRUE(guitest::WaitFor([&] { return Upright(main); }));
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    main.Raise();
    EXPECT_TRUE(guitest::WaitFor([&] { return Upright(main); }));
    // The default layout brings it back at the top, lying down again.
    wxUIActionSimulator().Char('d', wxMOD_ALT);
    EXPECT_TRUE(ShownAt(main, top));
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
// overflow menu, whose entry runs the command as the button does; they come back as the window
// widens, and the arrow's menu then holds Customize... alone.
TEST_F(FrameTest, TheStandardToolbarsButtonsThatDoNotFitAreRunFromItsOverflowMenu) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    wxAuiToolBar* bar = main.StandardToolbar();
    DefaultPlace(main);
    const wxSize wide = main.GetSize();
    const int build = main.WxIdOf(cmd::kBuild);
    ASSERT_TRUE(guitest::ToolPoint(*bar, build).has_value());
    // Narrower than the toolbar, not narrower than the menu bar, which the frame keeps whole.
    main.SetSize(wxSize(370, wide.y));
    ASSERT_TRUE(guitest::WaitFor([&] {
        return main.GetSize().x == 370 && !bar->GetToolFits(build) && bar->GetToolFits(main.WxIdOf(cmd::kProjectNew)) &&
               bar->GetScreenRect().GetRight() <= main.GetScreenRect().GetRight();
    }));
    EXPECT_FALSE(guitest::ToolPoint(*bar, build).has_value());
    // The menu lists the buttons that do not fit, in their order: Build's place among them.
    int place = 0;
    for (int i = 0; bar->FindToolByIndex(i)->GetId() != build; ++i)
        if (!bar->GetToolFitsByIndex(i) && bar->FindToolByIndex(i)->GetKind() != wxITEM_SEPARATOR) ++place;
    {
        guitest::PopupChooser chooser(main, place);
        const wxRect client = bar->GetClientRect();
        guitest::ClickAt(bar->ClientToScreen(wxPoint(client.GetRight() - 6, client.y + client.height / 2)));
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        ASSERT_GT(chooser.Shown().size(), static_cast<std::size_t>(place));
        EXPECT_EQ(chooser.Shown()[static_cast<std::size_t>(place)], "Build");
        // Find In Files, a check button, is there too; Customize... ends the menu.
        ASSERT_GE(chooser.Shown().size(), 3u);
        EXPECT_EQ(chooser.Shown()[chooser.Shown().size() - 3], "Find In Files");
        EXPECT_EQ(chooser.Shown().back(), "&Customize...");
        EXPECT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
    }
    main.SetSize(wide);
    EXPECT_TRUE(guitest::WaitFor([&] { return guitest::ToolPoint(*bar, build).has_value(); }));
    // With every button in sight the arrow still does something: its menu holds Customize...,
    // which opens the dialog.
    {
        bool customizing = false;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<workbench::CCustomizeDialog*>(window); dialog && dialog->IsModal()) {
                    poll.Stop();
                    customizing = true;
                    dialog->EndModal(wxID_CLOSE);
                    return;
                }
        });
        poll.Start(50);
        guitest::PopupChooser chooser(main, 0);
        const wxRect client = bar->GetClientRect();
        guitest::ClickAt(bar->ClientToScreen(wxPoint(client.GetRight() - 6, client.y + client.height / 2)));
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        EXPECT_EQ(chooser.Shown(), std::vector<std::string>{"&Customize..."});
        EXPECT_TRUE(guitest::WaitFor([&] { return customizing; }, std::chrono::seconds(10)));
    }
}

// Hidden from its own menu, the Standard toolbar comes back with the mouse: the toolbars' menu
// also comes up on the editor toolbar and on the docking row's background beside the toolbars.
TEST_F(FrameTest, TheToolbarsMenuComesUpOnTheEditorToolbarAndTheDockingRow) {
    // An editor toolbar of buttons, as the designers give the frame.
    workbench::SetEditorToolbarFactory([](wxWindow* parent, workbench::SourceDocuments&) -> wxWindow* {
        auto* panel = new wxPanel(parent);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(new wxButton(panel, wxID_ANY, "Form"));
        panel->SetSizerAndFit(sizer);
        return panel;
    });
    struct Unregister {
        ~Unregister() { workbench::SetEditorToolbarFactory({}); }
    } unregister;
    CMainFrame& main = MakeFrame();
    DefaultPlace(main);
    wxAuiToolBar* bar = main.StandardToolbar();
    wxWindow* editorBar = wxAuiManager::GetManager(&main)->GetPane("editortoolbar").window;
    ASSERT_NE(editorBar, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return bar->IsShownOnScreen() && editorBar->IsShownOnScreen(); }));
    // Beside the Standard toolbar, in its row, is the frame's own background; with the toolbar
    // hidden, beside the editor toolbar, which then has the top row.
    const auto onBackground = [&] {
        const wxRect row = (main.IsStandardToolbarShown() ? static_cast<wxWindow*>(bar) : editorBar)->GetScreenRect();
        return wxPoint(row.GetRight() + 40, row.y + row.height / 2);
    };
    const auto onEditorBar = [&] {
        const wxRect rect = editorBar->GetScreenRect();
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    };
    // "Standard Toolbar", the first entry, hides and shows it.
    const std::function<wxPoint()> background = onBackground, editor = onEditorBar;
    for (const auto& [where, shownAfter] : {std::pair{&background, false}, std::pair{&editor, true},
                                            std::pair{&editor, false}, std::pair{&background, true}}) {
        SCOPED_TRACE(where == &background ? "on the row's background" : "on the editor toolbar");
        const wxPoint at = (*where)();
        ASSERT_LT(at.x, main.GetScreenRect().GetRight());
        guitest::PopupChooser chooser(main, 0);
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        EXPECT_EQ(chooser.Shown().front(), "Standard Toolbar");
        EXPECT_TRUE(guitest::WaitFor([&] { return main.IsStandardToolbarShown() == shownAfter; }));
        guitest::Pump();
    }
}

// The toolbar stands flat on the window's own colour (the menu bar's, above it): a button at
// rest has nothing around it, the one under the pointer a highlight that stands out from the bar.
// (The colours are the theme's the program started with: a dark variant switched to while it
// runs reaches the toolkit's widgets, not the colours wx reads for the windows it draws.)
TEST_F(FrameTest, TheStandardToolbarIsFlatOnTheWindowsColour) {
    CMainFrame& main = MakeFrame();
    wxAuiToolBar* bar = main.StandardToolbar();
    DefaultPlace(main);
    const int open = main.WxIdOf(cmd::kProjectOpen);
    const int save = main.WxIdOf(cmd::kProjectSave);
    const auto shot = (tmp / "window.png").string();
    // The pointer rests on Open Project.
    wxUIActionSimulator sim;
    sim.MouseMove(*guitest::ToolPoint(*bar, open) + wxPoint(0, 1));
    sim.MouseMove(*guitest::ToolPoint(*bar, open));
    ASSERT_TRUE(guitest::WaitFor([&] { return bar->FindTool(open)->GetState() & wxAUI_BUTTON_STATE_HOVER; }));
    ASSERT_TRUE(guitest::CaptureWindow(&main, shot));
    wxImage image;
    ASSERT_TRUE(image.LoadFile(shot, wxBITMAP_TYPE_PNG));
    const wxPoint origin = main.GetScreenPosition();
    const auto level = [&](const wxPoint& screen) {
        const wxPoint at = screen - origin;
        return (image.GetRed(at.x, at.y) + image.GetGreen(at.x, at.y) + image.GetBlue(at.x, at.y)) / 3;
    };
    // The menu bar's empty end; a point of the bar between its buttons' pictures, and one in
    // each button's corner.
    const int window = level(wxPoint(main.GetScreenRect().GetRight() - 4, bar->GetScreenPosition().y - 4));
    const wxRect atRest = bar->GetToolRect(save);
    const wxRect hovered = bar->GetToolRect(open);
    const wxPoint corner(4, 4);
    const int face = level(bar->ClientToScreen(wxPoint(atRest.x, 1)));
    EXPECT_NEAR(face, window, 2);
    EXPECT_EQ(level(bar->ClientToScreen(atRest.GetPosition() + corner)), face);
    EXPECT_GE(std::abs(level(bar->ClientToScreen(hovered.GetPosition() + corner)) - face), 10);
}

}  // namespace
