// The toolbars floated off the real main frame by their grippers with the mouse (the Standard
// toolbar and one of the developer's own): their windows take the bars' sizes whenever the
// Customize dialog changes their buttons or images, they dock again whole by the mouse, by the
// default layout and after a restart, and the layout saved in the profile asks for the bars as
// they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/rearrangectrl.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/customize/customize_dialog.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/customize_driver.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace customizetest;
using workbench::CCustomizeDialog;
using workbench::CMainFrame;
namespace cmd = workbench::cmd;

// The point of the bar's gripper, at its left end as it lies.
wxPoint GripperOf(const wxAuiToolBar& bar) { return bar.ClientToScreen(wxPoint(3, bar.GetSize().y / 2)); }

// Moves the held mouse a few pixels at a time, as a hand does: wxAUI docks a floating window only
// while it moves by small steps.
void MoveHeld(wxUIActionSimulator& sim, const wxPoint& from, const wxPoint& to, int pixels = 3) {
    const wxPoint way = to - from;
    const int steps = std::max(1, std::max(std::abs(way.x), std::abs(way.y)) / pixels);
    for (int step = 1; step <= steps; ++step) {
        sim.MouseMove(from + way * step / steps);
        guitest::Pump();
    }
}

void Drag(const wxPoint& from, const wxPoint& to, int pixels) {
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    MoveHeld(sim, from, to, pixels);
    sim.MouseUp();
    guitest::Pump();
}

bool Floating(CMainFrame& main, const wxAuiToolBar& bar) {
    return wxGetTopLevelParent(const_cast<wxAuiToolBar*>(&bar)) != &main && bar.IsShownOnScreen();
}

// Every button in sight: the bar as long as it asks to be lying down, none in its overflow.
bool Whole(const wxAuiToolBar& bar) {
    if (bar.GetSize() != bar.GetHintSize(wxAUI_DOCK_TOP)) return false;
    for (std::size_t i = 0; i < bar.GetToolCount(); ++i)
        if (!bar.GetToolFitsByIndex(static_cast<int>(i))) return false;
    return true;
}

// In a window of its own just as large as the bar.
bool FloatsWhole(CMainFrame& main, const wxAuiToolBar& bar) {
    return Floating(main, bar) &&
           wxGetTopLevelParent(const_cast<wxAuiToolBar*>(&bar))->GetClientSize() == bar.GetHintSize(wxAUI_DOCK_TOP) &&
           Whole(bar);
}

// Docked above the editors, lying down, whole.
bool DockedWhole(CMainFrame& main, const wxAuiToolBar& bar) {
    return wxGetTopLevelParent(const_cast<wxAuiToolBar*>(&bar)) == &main && bar.IsShownOnScreen() &&
           bar.GetScreenRect().GetBottom() < main.DocumentBook()->GetScreenPosition().y && Whole(bar);
}

std::string Sizes(CMainFrame& main, const wxAuiToolBar& bar) {
    const wxWindow* window = wxGetTopLevelParent(const_cast<wxAuiToolBar*>(&bar));
    const wxSize hint = bar.GetHintSize(wxAUI_DOCK_TOP);
    return wxString::Format("bar %dx%d asks %dx%d, %s %dx%d", bar.GetSize().x, bar.GetSize().y, hint.x, hint.y,
                            window == &main ? "docked in the frame" : "its window's inside",
                            window->GetClientSize().x, window->GetClientSize().y)
        .utf8_string();
}

// Dragged off by its gripper into the editor area: floating in a window of its own.
void FloatOff(CMainFrame& main, wxAuiToolBar& bar, const wxPoint& within) {
    Drag(GripperOf(bar), main.DocumentBook()->GetScreenPosition() + within, 10);
    ASSERT_TRUE(guitest::WaitFor([&] { return FloatsWhole(main, bar); })) << Sizes(main, bar);
}

// The best size the profile's saved layout gives the pane.
wxSize SavedBestSize(const std::string& pane) {
    const std::string panes = GetProfile().ReadString("Workspace", "Panes", "");
    const std::size_t begin = panes.find("name=" + pane + ";");
    if (begin == std::string::npos) return wxDefaultSize;
    const std::string info = panes.substr(begin, panes.find('|', begin) - begin);
    const auto value = [&](const std::string& key) {
        const std::size_t at = info.find(";" + key + "=");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + key.size() + 2);
    };
    return wxSize(value("bestw"), value("besth"));
}

// Writes one value of the pane's entry in the profile's saved layout.
void ChangeSaved(const std::string& pane, const std::string& key, int value) {
    std::string panes = GetProfile().ReadString("Workspace", "Panes", "");
    const std::size_t begin = panes.find("name=" + pane + ";");
    ASSERT_NE(begin, std::string::npos) << panes;
    const std::size_t at = panes.find(";" + key + "=", begin);
    ASSERT_LT(at, panes.find('|', begin)) << panes;
    const std::size_t end = panes.find(';', at + 1);
    panes.replace(at, end - at, ";" + key + "=" + std::to_string(value));
    GetProfile().WriteString("Workspace", "Panes", panes);
}

class FloatingToolbars : public frametest::FrameTest {
protected:
    // The real program's layout: the editor toolbar lies at the top with the Standard toolbar.
    FloatingToolbars() { designers::RegisterDesignerBars(); }

    static wxAuiToolBar& Mine(CMainFrame& main) { return *main.UserToolbars().Bar(0); }
    static void AddMine(std::initializer_list<int> commands) {
        workbench::UserToolbarList toolbars;
        toolbars.Add("Mine");
        for (int command : commands) toolbars.AddCommand(0, command);
        toolbars.Save(GetProfile());
    }
};

// A change made in the Customize dialog, and what it is called.
struct Change {
    const char* what;
    std::function<void(CCustomizeDialog&)> make;
};

Change LargeIcons(const char* what) {
    return {what, [](CCustomizeDialog& dialog) {
                ShowPage(Named<wxNotebook>(dialog, "customizePages"), 4);
                Click(Named<wxCheckBox>(dialog, "largeIcons"));
            }};
}

// Makes each change while the bar floats; after each, the bar is another size and its window
// has followed it.
void MakeChanges(CMainFrame& main, const wxAuiToolBar& bar, const std::vector<Change>& changes) {
    InCustomizeDialog(main, [&](CCustomizeDialog& dialog) {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            const wxSize before = bar.GetHintSize(wxAUI_DOCK_TOP);
            change.make(dialog);
            EXPECT_TRUE(guitest::WaitFor([&] { return bar.GetHintSize(wxAUI_DOCK_TOP) != before && FloatsWhole(main, bar); }))
                << Sizes(main, bar);
        }
    });
}

TEST_F(FloatingToolbars, TheStandardToolbarsWindowFollowsItsButtonsAndItDocksAgainWhole) {
    CMainFrame& main = MakeFrame();
    FloatOff(main, *main.StandardToolbar(), wxPoint(300, 200));
    prompts.answers = {studio::kAnswerYes};  // Reset's question
    MakeChanges(main, *main.StandardToolbar(),
                {LargeIcons("large icons"),
                 LargeIcons("small icons"),
                 {"the three project buttons taken off with Arrange...",
                  [](CCustomizeDialog& dialog) {
                      ShowPage(Named<wxNotebook>(dialog, "customizePages"), 1);
                      WhenShown<wxRearrangeDialog> arrange([](wxRearrangeDialog& rearrange) {
                          guitest::WaitFor([&] { return rearrange.IsShownOnScreen(); });
                          wxRearrangeList* list = rearrange.GetList();
                          list->SetFocus();
                          ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == list; }));
                          // Space takes the check mark off the row with the keys.
                          wxUIActionSimulator sim;
                          sim.Char(WXK_HOME);
                          for (int row = 0; row < 3; ++row) {
                              if (row > 0) sim.Char(WXK_DOWN);
                              sim.Char(WXK_SPACE);
                              EXPECT_TRUE(guitest::WaitFor([&] { return !list->IsChecked(row); })) << row;
                          }
                          Click(rearrange.FindWindow(wxID_OK));
                      });
                      Click(Named<wxButton>(dialog, "arrangeToolbar"));
                      ASSERT_TRUE(guitest::WaitFor([&] { return arrange.done; }, std::chrono::seconds(20)));
                  }},
                 {"Reset", [](CCustomizeDialog& dialog) { Click(Named<wxButton>(dialog, "resetToolbar")); }},
                 LargeIcons("large icons again")});
    const wxSize large = main.StandardToolbar()->GetHintSize(wxAUI_DOCK_TOP);

    // Started again, it floats whole in a window of its size.
    CloseFrame();
    {
        CMainFrame& again = MakeFrame();
        EXPECT_TRUE(guitest::WaitFor([&] { return FloatsWhole(again, *again.StandardToolbar()); }))
            << Sizes(again, *again.StandardToolbar());
        // View > Default Layout docks it at the top, every button in sight.
        wxUIActionSimulator().Char('d', wxMOD_ALT);
        EXPECT_TRUE(guitest::WaitFor([&] { return DockedWhole(again, *again.StandardToolbar()); }))
            << Sizes(again, *again.StandardToolbar());
        CloseFrame();
    }
    // The saved layout asks for the bar as it is, and a start shows it whole.
    EXPECT_EQ(SavedBestSize("standardtoolbar"), large);
    CMainFrame& again = MakeFrame();
    EXPECT_TRUE(guitest::WaitFor([&] { return DockedWhole(again, *again.StandardToolbar()); }))
        << Sizes(again, *again.StandardToolbar());
}

TEST_F(FloatingToolbars, ADevelopersToolbarsWindowFollowsItsButtonsAndItDocksAgainWhole) {
    AddMine({cmd::kEditCut});
    CMainFrame& main = MakeFrame();
    FloatOff(main, Mine(main), wxPoint(300, 300));
    MakeChanges(main, Mine(main),
                {{"Build added on the Commands page, where the dialog opens",
                  [](CCustomizeDialog& dialog) {
                      SelectRow(Named<wxListBox>(dialog, "categories"), "Project");
                      SelectRow(Named<wxListBox>(dialog, "commands"), "Build");
                      Click(Named<wxButton>(dialog, "addToToolbar"));
                  }},
                 {"Cut removed on the Toolbars page",
                  [](CCustomizeDialog& dialog) {
                      ShowPage(Named<wxNotebook>(dialog, "customizePages"), 1);
                      SelectRow(Named<wxListBox>(dialog, "toolbarList"), "Mine");
                      SelectRow(Named<wxListBox>(dialog, "toolbarButtons"), "Cut");
                      Click(Named<wxButton>(dialog, "removeButton"));
                  }},
                 LargeIcons("large icons")});
    wxUIActionSimulator().Char('d', wxMOD_ALT);
    EXPECT_TRUE(guitest::WaitFor([&] { return DockedWhole(main, Mine(main)); })) << Sizes(main, Mine(main));
    const wxSize docked = Mine(main).GetSize();
    CloseFrame();
    EXPECT_EQ(SavedBestSize("usertoolbar1"), docked);
}

// Pressed on its gripper, a floating toolbar follows the mouse whichever way it first moves (it
// used to dock at the left side, upright, after a first move to the left), and docks in the top
// row where it is let go over it.
TEST_F(FloatingToolbars, AFloatingToolbarDraggedByItsGripperOntoTheTopRowDocksThere) {
    AddMine({cmd::kEditCut, cmd::kOptions});
    CMainFrame& main = MakeFrame();
    wxAuiManager& manager = *wxAuiManager::GetManager(main.StandardToolbar());
    wxWindow* editorBar = manager.GetPane("editortoolbar").window;
    ASSERT_NE(editorBar, nullptr);
    for (const bool standard : {true, false}) {
        SCOPED_TRACE(standard ? "the Standard toolbar" : "a toolbar of one's own");
        wxAuiToolBar& bar = standard ? *main.StandardToolbar() : Mine(main);
        FloatOff(main, bar, wxPoint(300, 250));
        const wxSize lying = bar.GetSize();
        const wxPoint gripper = GripperOf(bar);
        const wxPoint place = wxGetTopLevelParent(&bar)->GetScreenPosition();
        wxUIActionSimulator sim;
        sim.MouseMove(gripper);
        guitest::Pump();
        sim.MouseDown();
        guitest::Pump();
        // First to the left, as toward the top row at the left.
        const wxPoint moved = gripper + wxPoint(-40, 10);
        sim.MouseMove(moved);
        // Its window follows the mouse, the bar lying in it as before.
        EXPECT_TRUE(guitest::WaitFor([&] {
            return !Floating(main, bar) || wxGetTopLevelParent(&bar)->GetScreenPosition() != place;
        }));
        EXPECT_TRUE(Floating(main, bar) && bar.GetSize() == lying) << Sizes(main, bar);
        // Onto the top row, just past the editor toolbar.
        const wxPoint onTopRow(editorBar->GetScreenRect().GetRight() + 30, editorBar->GetScreenRect().GetTop() + editorBar->GetSize().y / 2);
        MoveHeld(sim, moved, onTopRow);
        sim.MouseUp();
        EXPECT_TRUE(guitest::WaitFor([&] {
            return DockedWhole(main, bar) && bar.GetScreenRect().Contains(bar.GetScreenPosition().x, onTopRow.y);
        })) << Sizes(main, bar);
    }
}

// A layout saved with the toolbars' panes asking for less than their bars (as an older Kovra
// saved it after their buttons changed) shows them whole all the same.
TEST_F(FloatingToolbars, ALayoutSavedWithAStaleToolbarSizeShowsTheToolbarsWhole) {
    AddMine({cmd::kEditCut, cmd::kOptions, cmd::kBuild});
    MakeFrame();
    CloseFrame();
    for (const char* pane : {"standardtoolbar", "usertoolbar1"}) ChangeSaved(pane, "bestw", 60);
    CMainFrame& main = MakeFrame();
    EXPECT_TRUE(guitest::WaitFor([&] { return DockedWhole(main, *main.StandardToolbar()); }))
        << Sizes(main, *main.StandardToolbar());
    EXPECT_TRUE(guitest::WaitFor([&] { return DockedWhole(main, Mine(main)); })) << Sizes(main, Mine(main));
}

}  // namespace

// A click on a button of a floating toolbar leaves the keys where they were: what is typed next
// goes on in the editor, and the toolbar's Undo acts on it.
TEST_F(FloatingToolbars, TypingGoesOnInTheEditorAfterAClickOnAFloatingToolbar) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    FloatOff(main, *main.StandardToolbar(), wxPoint(300, 200));
    const auto source = tmp / "typed.qc";
    std::ofstream(source) << "int a;\n";
    ASSERT_TRUE(main.Documents().Open(source.string()));
    wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    main.Raise();
    editor->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return main.IsActive() && wxWindow::FindFocus() == editor; }));
    editor->DocumentEnd();
    wxUIActionSimulator sim;
    for (const char typed : {'x', 'y'}) {
        // Save Project: a command that opens no window of its own.
        const auto save = guitest::ToolPoint(*main.StandardToolbar(), main.WxIdOf(workbench::cmd::kProjectSave));
        ASSERT_TRUE(save.has_value());
        guitest::ClickAt(*save);
        // The main window is active again, its editor with the keys, as the click's command ends.
        EXPECT_TRUE(guitest::WaitFor([&] { return main.IsActive() && wxWindow::FindFocus() == editor; }));
        sim.Char(typed);
        EXPECT_TRUE(guitest::WaitFor([&] { return editor->GetText().EndsWith(wxString(typed)); }))
            << "typed after the click: " << typed << "; the editor holds \"" << editor->GetText() << "\"";
    }
    // Its Undo acts on the editor that has the keys: the typing goes.
    const auto undo = guitest::ToolPoint(*main.StandardToolbar(), main.WxIdOf(workbench::cmd::kEditUndo));
    ASSERT_TRUE(undo.has_value());
    guitest::ClickAt(*undo);
    EXPECT_TRUE(guitest::WaitFor([&] { return !editor->GetText().EndsWith("y"); })) << editor->GetText();
}
