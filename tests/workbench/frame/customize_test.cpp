// The Tools menu's user-defined tools and the Customize dialog, driven through the real menus,
// keys, mouse and dialog of the frame under a window manager: tools run as argument vectors with
// their macros, toolbars of the developer's own are made, filled, listed and toggled, keys are
// assigned (a taken one refused) and reach their commands, and the menus show the toolbar images.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/rearrangectrl.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/controls/command_pictures.h"
#include "kovra/workbench/controls/kovra_art.h"
#include "kovra/workbench/customize/customize_dialog.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/key_bindings.h"
#include "kovra/workbench/frame/toolbar_layout.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "kovra/workbench/frame/user_tools.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/customize_driver.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

using customizetest::Click;
using customizetest::Named;
using customizetest::SelectRow;
using customizetest::ShowPage;
using customizetest::WhenShown;

// Selects the row with that text with a click on its text, away from a check box's mark.
void ClickRow(wxListBox* list, const wxString& text) {
    ASSERT_NE(list, nullptr);
    const int row = list->FindString(text);
    ASSERT_NE(row, wxNOT_FOUND) << text;
    const int x = list->GetClientSize().x / 2;
    for (int y = 1; y < list->GetClientSize().y; y += 2)
        if (list->HitTest(wxPoint(x, y)) == row) {
            guitest::ClickAt(list->ClientToScreen(wxPoint(x, y + 3)));
            EXPECT_TRUE(guitest::WaitFor([&] { return list->GetSelection() == row; })) << text;
            return;
        }
    ADD_FAILURE() << "no row shows " << text;
}

class Customize : public frametest::FrameTest {
protected:
    static void ChooseFromMenu(char menu, char entry) { customizetest::ChooseFromMenu(menu, entry); }
    // Opens Tools > Customize, runs script in the dialog, then closes it with its Close button.
    void InCustomizeDialog(const std::function<void(CCustomizeDialog&)>& script) {
        customizetest::InCustomizeDialog(*frame, script);
    }
    static std::vector<std::string> ToolsMenuTexts(CMainFrame& main) {
        wxMenu* tools = main.GetMenuBar()->GetMenu(main.GetMenuBar()->FindMenu("Tools"));
        std::vector<std::string> texts;
        for (const wxMenuItem* item : tools->GetMenuItems())
            if (!item->IsSeparator()) texts.push_back(item->GetItemLabel().utf8_string());
        return texts;
    }
};

TEST_F(Customize, AFirstStartOffersTheDesktopsTerminalImageEditorAndFileManager) {
    CMainFrame& main = MakeFrame();
    const std::vector<std::string> expected{"&Options...", "&Customize...", "Co&mmand Line", "&Paint Brush",
                                            "Windows &Explorer"};
    EXPECT_EQ(ToolsMenuTexts(main), expected);
    const UserToolList tools = UserToolList::Load(GetProfile());
    ASSERT_EQ(tools.Size(), 3u);
    EXPECT_EQ(tools.At(2).command, "xdg-open");
    EXPECT_EQ(tools.At(2).arguments, "$(ProjectDir)");
}

TEST_F(Customize, ToolsRunFromTheMenuWithTheirArgumentsAndFolder) {
    // A source in a folder with blanks: its path is one argument wherever the macro stands.
    const fs::path folder = tmp / "a folder with blanks";
    fs::create_directories(folder);
    const fs::path source = folder / "my source.qc";
    std::ofstream(source) << "int a;\n";
    UserToolList tools;
    tools.Add({"Cop&y It", "cp", "$(FilePath) \"$(FileDir)/the copy.qc\"", ""});
    tools.Add({"&Zap Here", "/usr/bin/touch", "made-here.txt", "$(FileDir)"});
    tools.Add({"&Nowhere", "/no/such/program", "", ""});
    tools.Save(GetProfile());

    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(main.Documents().Open(source.string()));
    main.Raise();
    ChooseFromMenu('t', 'y');
    EXPECT_TRUE(guitest::WaitFor([&] { return fs::exists(folder / "the copy.qc"); })) << "cp did not run";
    ChooseFromMenu('t', 'z');
    EXPECT_TRUE(guitest::WaitFor([&] { return fs::exists(folder / "made-here.txt"); })) << "not in the initial folder";
    ChooseFromMenu('t', 'n');
    ASSERT_TRUE(guitest::WaitFor([&] { return !prompts.shown.empty(); }));
    EXPECT_EQ(prompts.shown.back(), "The tool's program \"/no/such/program\" cannot be found.");
}

TEST_F(Customize, TheToolsPageAddsOrdersAndEditsToolsAndTheMenuFollows) {
    UserToolList tools;
    tools.Add({"&First", "true", "", ""});
    tools.Add({"&Second", "true", "", ""});
    tools.Save(GetProfile());
    CMainFrame& main = MakeFrame();
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        ShowPage(Named<wxNotebook>(dialog, "customizePages"), 2);
        auto* list = Named<wxListBox>(dialog, "toolList");
        SelectRow(list, "&Second");
        Click(Named<wxButton>(dialog, "moveToolUp"));
        EXPECT_TRUE(guitest::WaitFor([&] { return list->GetString(0) == "&Second"; }));
        Click(Named<wxButton>(dialog, "newTool"));
        auto* text = Named<wxTextCtrl>(dialog, "toolMenuText");
        EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == text; }));
        wxUIActionSimulator sim;
        sim.Text("Third");
        EXPECT_TRUE(guitest::WaitFor([&] { return list->GetCount() == 3 && list->GetString(2) == "Third"; }));
        Named<wxTextCtrl>(dialog, "toolCommand")->SetFocus();
        guitest::Pump();
        sim.Text("ls");
        guitest::Pump();
    });
    const std::vector<std::string> expected{"&Options...", "&Customize...", "&Second", "&First", "Third"};
    EXPECT_EQ(ToolsMenuTexts(main), expected);
    const UserToolList kept = UserToolList::Load(GetProfile());
    ASSERT_EQ(kept.Size(), 3u);
    EXPECT_EQ(kept.At(2).command, "ls");
}

TEST_F(Customize, ToolbarsKeysAndOptionsFromTheDialog) {
    CMainFrame& main = MakeFrame();
    ASSERT_EQ(main.UserToolbars().Count(), 0u);
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        auto* book = Named<wxNotebook>(dialog, "customizePages");
        // Toolbars: a new toolbar of the developer's own, docked and shown at once.
        ShowPage(book, 1);
        WhenShown<wxTextEntryDialog> name([](wxTextEntryDialog& ask) {
            ask.SetValue("Build Bar");
            ask.EndModal(wxID_OK);
        });
        Click(Named<wxButton>(dialog, "newToolbar"));
        ASSERT_TRUE(guitest::WaitFor([&] { return name.done && main.UserToolbars().Count() == 1; }));
        EXPECT_TRUE(main.UserToolbars().IsShown(0));
        EXPECT_EQ(Named<wxListBox>(dialog, "toolbarList")->GetString(1), "Build Bar");

        // Commands: Project > Build onto it with the button.
        ShowPage(book, 0);
        SelectRow(Named<wxListBox>(dialog, "categories"), "Project");
        SelectRow(Named<wxListBox>(dialog, "commands"), "Build");
        Click(Named<wxButton>(dialog, "addToToolbar"));
        wxAuiToolBar* bar = main.UserToolbars().Bar(0);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(guitest::WaitFor([&] { return bar->FindTool(main.WxIdOf(cmd::kBuild)) != nullptr; }));

        // Keyboard: a taken key is refused naming its command; a free one is kept.
        ShowPage(book, 3);
        SelectRow(Named<wxListBox>(dialog, "keyCommands"), "Save");
        auto* field = Named<wxTextCtrl>(dialog, "newKey");
        field->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == field; }));
        wxUIActionSimulator sim;
        sim.Char('o', wxMOD_CONTROL);
        EXPECT_TRUE(guitest::WaitFor([&] { return field->GetValue() == "Ctrl+O"; })) << field->GetValue();
        EXPECT_EQ(Named<wxStaticText>(dialog, "keyOwner")->GetLabel(), "Currently assigned to: Open...");
        Click(Named<wxButton>(dialog, "assignKey"));
        ASSERT_TRUE(guitest::WaitFor([&] { return !prompts.shown.empty(); }));
        EXPECT_EQ(prompts.shown.back(), "The key Ctrl+O is already assigned to \"Open...\".");
        field->SetFocus();
        guitest::Pump();
        sim.Char('k', wxMOD_CONTROL | wxMOD_SHIFT);
        EXPECT_TRUE(guitest::WaitFor([&] { return field->GetValue() == "Ctrl+Shift+K"; })) << field->GetValue();
        Click(Named<wxButton>(dialog, "assignKey"));
        EXPECT_TRUE(guitest::WaitFor([&] { return main.Keys().CommandOf("Ctrl+Shift+K") == cmd::kFileSave; }));
        EXPECT_EQ(Named<wxListBox>(dialog, "currentKeys")->FindString("Ctrl+Shift+K"), 1);

        // Options: large images on the toolbars.
        ShowPage(book, 4);
        Click(Named<wxCheckBox>(dialog, "largeIcons"));
        EXPECT_TRUE(guitest::WaitFor([&] {
            return main.StandardToolbar()->GetToolBitmap(main.WxIdOf(cmd::kBuild)).GetSize() == wxSize(24, 24);
        }));
    });
    EXPECT_EQ(GetProfile().ReadString(kToolbarSection, "User1Buttons", ""), std::to_string(cmd::kBuild));
    EXPECT_EQ(GetProfile().ReadString("Keyboard", "Key1", ""), "Ctrl+Shift+K");

    // View > Toolbars lists the Standard toolbar, the seven bars and the developer's toolbar.
    wxMenu* view = main.GetMenuBar()->GetMenu(main.GetMenuBar()->FindMenu("View"));
    wxMenuItem* toolbars = view->FindItem(main.WxIdOf(cmd::kToolbarsPlaceholder));
    ASSERT_NE(toolbars, nullptr);
    std::vector<std::string> texts;
    for (const wxMenuItem* item : toolbars->GetSubMenu()->GetMenuItems())
        if (!item->IsSeparator()) texts.push_back(item->GetItemLabelText().utf8_string());
    const std::vector<std::string> expected{"Standard Toolbar", "Project Resource", "Project Source", "Tool Box",
                                            "Form Designer",    "Menu Designer",    "Inspection",     "Output",
                                            "Build Bar",        "Customize..."};
    EXPECT_EQ(texts, expected);

    // The right click on a button of the Standard toolbar shows the same list; its entry hides the toolbar.
    {
        guitest::PopupChooser chooser(main, 8);
        wxUIActionSimulator sim;
        const auto onNew = guitest::ToolPoint(*main.StandardToolbar(), main.WxIdOf(cmd::kProjectNew));
        ASSERT_TRUE(onNew.has_value());
        sim.MouseMove(*onNew);
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return !main.UserToolbars().IsShown(0); }));
        EXPECT_EQ(chooser.Shown().size(), 11u);
    }

    // The assigned key reaches its command in the frame: Ctrl+Shift+K saves the active source.
    const fs::path source = tmp / "keyed.qc";
    std::ofstream(source) << "int a;\n";
    ASSERT_TRUE(main.Documents().Open(source.string()));
    wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    main.Raise();
    editor->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
    wxUIActionSimulator sim;
    sim.Text("x");
    ASSERT_TRUE(guitest::WaitFor([&] { return editor->GetModify(); }));
    sim.Char('k', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(guitest::WaitFor([&] { return !editor->GetModify(); })) << "the key did not save";
}

// A modal question over parent with a Yes button, as the real message box is: it takes the keys
// while it is up, and is answered once Yes has them (or after a while, where the toolkit names
// another window as having them).
void AskTakingTheKeys(wxWindow& parent) {
    wxDialog question(&parent, wxID_ANY, "Delete?");
    auto* yes = new wxButton(&question, wxID_OK, "Yes");
    wxTimer answer;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxWindow::FindFocus() == yes || std::chrono::steady_clock::now() > giveUp) question.EndModal(wxID_OK);
    });
    answer.Start(50);
    question.ShowModal();
}

// Delete on the last of the developer's toolbars, once its question is answered, leaves Delete
// grey; the keys it had go to the list of toolbars, so Escape still closes the dialog.
TEST_F(Customize, EscapeClosesTheDialogAfterTheLastToolbarIsDeleted) {
    UserToolbarList toolbars;
    toolbars.Add("Mine");
    toolbars.Save(GetProfile());
    CMainFrame& main = MakeFrame();
    ASSERT_EQ(main.UserToolbars().Count(), 1u);
    bool closedByEscape = false;
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        ShowPage(Named<wxNotebook>(dialog, "customizePages"), 1);
        auto* list = Named<wxListBox>(dialog, "toolbarList");
        SelectRow(list, "Mine");
        // The question takes the keys while it is up, as the real message box does.
        prompts.answers.push_back(studio::kAnswerYes);
        prompts.whileAsking = [&](const std::string&) { AskTakingTheKeys(dialog); };
        Click(Named<wxButton>(dialog, "deleteToolbar"));
        ASSERT_TRUE(guitest::WaitFor([&] { return list->GetCount() == 1 && main.UserToolbars().Count() == 0; }));
        EXPECT_FALSE(Named<wxButton>(dialog, "deleteToolbar")->IsEnabled());
        wxUIActionSimulator().Char(WXK_ESCAPE);
        closedByEscape = guitest::WaitFor([&] { return !dialog.IsModal(); });
    });
    EXPECT_TRUE(closedByEscape);
}

// Reset of the Standard toolbar asks first: No keeps the buttons the developer chose, Yes puts
// the first ones back.
TEST_F(Customize, ResettingTheStandardToolbarAsksFirst) {
    // The first button, New Project, taken off.
    const auto count = static_cast<int>(StandardToolbarButtons().size());
    std::vector<int> order = ToolbarLayout::Default(count).Order();
    order.front() = ~order.front();
    const std::string arranged = ToolbarLayout::FromOrder(order, count).Format();
    GetProfile().WriteString(kToolbarSection, kToolbarEntry, arranged);
    CMainFrame& main = MakeFrame();
    ASSERT_EQ(main.StandardToolbar()->FindTool(main.WxIdOf(cmd::kProjectNew)), nullptr);
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        ShowPage(Named<wxNotebook>(dialog, "customizePages"), 1);
        SelectRow(Named<wxListBox>(dialog, "toolbarList"), "Standard");
        prompts.answers = {studio::kAnswerNo, studio::kAnswerYes};
        Click(Named<wxButton>(dialog, "resetToolbar"));
        ASSERT_TRUE(guitest::WaitFor([&] { return prompts.asked.size() == 1; }));
        EXPECT_EQ(prompts.asked.back(), "Are you sure you want to reset the changes made to the Standard toolbar?");
        guitest::Pump();
        EXPECT_EQ(GetProfile().ReadString(kToolbarSection, kToolbarEntry, ""), arranged);
        Click(Named<wxButton>(dialog, "resetToolbar"));
        EXPECT_TRUE(guitest::WaitFor([&] { return GetProfile().ReadString(kToolbarSection, kToolbarEntry, "") != arranged; }));
    });
    EXPECT_NE(main.StandardToolbar()->FindTool(main.WxIdOf(cmd::kProjectNew)), nullptr);
}

// The line under the key field says what the key pressed does now: after Assign it names the
// command just given the key, after Remove of that key it is free again.
TEST_F(Customize, TheKeyFieldsLineFollowsAssignAndRemove) {
    CMainFrame& main = MakeFrame();
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        ShowPage(Named<wxNotebook>(dialog, "customizePages"), 3);
        SelectRow(Named<wxListBox>(dialog, "keyCommands"), "Save");
        auto* field = Named<wxTextCtrl>(dialog, "newKey");
        auto* owner = Named<wxStaticText>(dialog, "keyOwner");
        field->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == field; }));
        wxUIActionSimulator sim;
        sim.Char('k', wxMOD_CONTROL | wxMOD_SHIFT);
        ASSERT_TRUE(guitest::WaitFor([&] { return field->GetValue() == "Ctrl+Shift+K"; })) << field->GetValue();
        EXPECT_EQ(owner->GetLabel(), "Currently unassigned");
        Click(Named<wxButton>(dialog, "assignKey"));
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Keys().CommandOf("Ctrl+Shift+K") == cmd::kFileSave; }));
        EXPECT_EQ(owner->GetLabel(), "Currently assigned to: Save");
        // The new key chosen in the list and removed.
        auto* keys = Named<wxListBox>(dialog, "currentKeys");
        SelectRow(keys, "Ctrl+Shift+K");
        Click(Named<wxButton>(dialog, "removeKey"));
        ASSERT_TRUE(guitest::WaitFor([&] { return !main.Keys().CommandOf("Ctrl+Shift+K"); }));
        EXPECT_EQ(owner->GetLabel(), "Currently unassigned");
    });
}

TEST_F(Customize, ArrangingTheStandardToolbarKeepsTheOrderChosen) {
    CMainFrame& main = MakeFrame();
    const std::string before = GetProfile().ReadString(kToolbarSection, kToolbarEntry, "");
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        ShowPage(Named<wxNotebook>(dialog, "customizePages"), 1);
        // The first button one place down, then OK: the frame goes on with the new order.
        WhenShown<wxRearrangeDialog> arrange([](wxRearrangeDialog& rearrange) {
            guitest::WaitFor([&] { return rearrange.IsShownOnScreen(); });
            wxRearrangeList* list = rearrange.GetList();
            list->SetFocus();
            list->SetSelection(0);
            Click(rearrange.FindWindow(wxID_DOWN));
            EXPECT_TRUE(guitest::WaitFor([&] { return list->GetCurrentOrder()[1] == 0; }));
            Click(rearrange.FindWindow(wxID_OK));
        });
        Click(Named<wxButton>(dialog, "arrangeToolbar"));
        ASSERT_TRUE(guitest::WaitFor([&] { return arrange.done; }, std::chrono::seconds(20)));
    });
    const std::string after = GetProfile().ReadString(kToolbarSection, kToolbarEntry, "");
    EXPECT_NE(after, before);
    EXPECT_EQ(after.rfind("1,0", 0), 0u) << after;
    EXPECT_TRUE(main.IsShown());
}

// The Commands page's message as the developer reads it, whatever lines it is wrapped to.
wxString HintOf(wxWindow& dialog) {
    wxString text = Named<wxWindow>(dialog, "commandsHint")->GetLabel();
    text.Replace("\n", " ");
    return text;
}

// Whether the window lies whole inside the page that holds it, nothing of it cut off.
bool InsidePage(wxWindow* window, const char* page) {
    wxWindow* holder = wxWindow::FindWindowByName(page, wxGetTopLevelParent(window));
    return holder && holder->GetScreenRect().Contains(window->GetScreenRect()) &&
           window->GetSize().x >= window->GetBestSize().x;
}

// Drags the row with that text of the list to the screen point with the mouse held down, in
// small steps as a hand does.
void DragRow(wxListBox* list, const wxString& text, const wxPoint& to) {
    ASSERT_NE(list, nullptr);
    const int row = list->FindString(text);
    ASSERT_NE(row, wxNOT_FOUND) << text;
    wxPoint from;
    for (int y = 1; y < list->GetClientSize().y && from == wxPoint(); ++y)
        if (list->HitTest(wxPoint(20, y)) == row) from = list->ClientToScreen(wxPoint(20, y + 3));
    ASSERT_NE(from, wxPoint()) << text << " is not in view";
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    for (int step = 1; step <= 12; ++step) {
        sim.MouseMove(from + (to - from) * step / 12);
        guitest::Pump();
    }
    sim.MouseUp();
    guitest::Pump();
}

TEST_F(Customize, ACommandDraggedOntoAToolbarStaysThereAfterARestart) {
    UserToolbarList toolbars;
    toolbars.Add("Drop Bar");
    toolbars.AddCommand(0, cmd::kEditCut);
    toolbars.Save(GetProfile());
    // Redo taken off the Standard toolbar.
    GetProfile().WriteString(kToolbarSection, kToolbarEntry, "0,1,2,3,4,5,6,7,~8,9,10,11");
    CMainFrame& main = MakeFrame();
    ASSERT_EQ(main.UserToolbars().Count(), 1u);
    ASSERT_EQ(main.StandardToolbar()->FindTool(main.WxIdOf(cmd::kEditRedo)), nullptr);
    wxAuiToolBar* bar = main.UserToolbars().Bar(0);
    InCustomizeDialog([&](CCustomizeDialog& dialog) {
        // The dialog moved aside, clear of the toolbar, as a developer would.
        if (dialog.GetScreenRect().Intersects(bar->GetScreenRect()))
            dialog.Move(dialog.GetPosition().x, bar->GetScreenRect().GetBottom() + 40);
        ASSERT_TRUE(guitest::WaitFor([&] { return !dialog.GetScreenRect().Intersects(bar->GetScreenRect()); }));
        guitest::Pump();
        SelectRow(Named<wxListBox>(dialog, "categories"), "Project");
        auto* commands = Named<wxListBox>(dialog, "commands");
        const wxPoint onBar = bar->GetScreenRect().GetPosition() + wxPoint(bar->GetSize().x - 6, bar->GetSize().y / 2);
        DragRow(commands, "Build", onBar);
        EXPECT_TRUE(guitest::WaitFor([&] { return bar->FindTool(main.WxIdOf(cmd::kBuild)) != nullptr; }))
            << HintOf(dialog);
        // Dropped where there is no toolbar, a command goes nowhere and the page says where it can.
        DragRow(commands, "Build", main.DocumentBook()->GetScreenRect().GetPosition() + wxPoint(40, 40));
        EXPECT_TRUE(guitest::WaitFor([&] {
            return HintOf(dialog) == "Drop the command on a toolbar.";
        }));

        // The Standard toolbar takes back one of its own buttons that was taken off, and no other.
        wxAuiToolBar* standard = main.StandardToolbar();
        const wxPoint onStandard = standard->GetScreenRect().GetPosition() + wxPoint(standard->GetSize().x - 20, standard->GetSize().y / 2);
        SelectRow(Named<wxListBox>(dialog, "categories"), "Edit");
        DragRow(commands, "Redo", onStandard);
        EXPECT_TRUE(guitest::WaitFor([&] { return standard->FindTool(main.WxIdOf(cmd::kEditRedo)) != nullptr; }));
        SelectRow(Named<wxListBox>(dialog, "categories"), "File");
        DragRow(commands, "Print Preview...", onStandard);
        EXPECT_TRUE(guitest::WaitFor([&] {
            return HintOf(dialog) ==
                   "The Standard toolbar holds its own buttons only: drop \"Print Preview...\" on a toolbar of your own.";
        })) << HintOf(dialog);
        // The message shows whole on the page.
        EXPECT_TRUE(InsidePage(Named<wxWindow>(dialog, "commandsHint"), "commandsPage"));
        EXPECT_EQ(standard->FindTool(main.WxIdOf(cmd::kFilePrintPreview)), nullptr);
    });
    EXPECT_EQ(UserToolbarList::Load(GetProfile()).At(0).commands, (std::vector<int>{cmd::kEditCut, cmd::kBuild}));
    EXPECT_EQ(bar->GetToolCount(), 2);

    // The program started again shows the toolbar with the dropped command.
    CloseFrame();
    CMainFrame& again = MakeFrame();
    ASSERT_EQ(again.UserToolbars().Count(), 1u);
    EXPECT_NE(again.UserToolbars().Bar(0)->FindTool(again.WxIdOf(cmd::kBuild)), nullptr);
    EXPECT_EQ(again.UserToolbars().Bar(0)->GetToolCount(), 2);
    EXPECT_NE(again.StandardToolbar()->FindTool(again.WxIdOf(cmd::kEditRedo)), nullptr);
}

// The developer's toolbar "Mine" with Cut (an image) and Options... (its name), in the profile.
void SaveMine() {
    UserToolbarList toolbars;
    toolbars.Add("Mine");
    toolbars.AddCommand(0, cmd::kEditCut);
    toolbars.AddCommand(0, cmd::kOptions);
    toolbars.Save(GetProfile());
}

TEST_F(Customize, ADevelopersToolbarComesBackWithTheProgram) {
    SaveMine();
    CMainFrame& main = MakeFrame();
    ASSERT_EQ(main.UserToolbars().Count(), 1u);
    wxAuiToolBar* bar = main.UserToolbars().Bar(0);
    EXPECT_EQ(bar->GetToolCount(), 2);
    // The user toolbar's View command toggles it.
    EXPECT_TRUE(main.UserToolbars().IsShown(0));
    EXPECT_TRUE(main.RunCommand(cmd::kUserToolbarFirst));
    EXPECT_FALSE(main.UserToolbars().IsShown(0));
    // A toolbar that does not exist: its command does nothing.
    EXPECT_TRUE(main.RunCommand(cmd::kUserToolbarFirst + 1));
    EXPECT_EQ(main.UserToolbars().Count(), 1u);
}

// Customize... chosen in the right-click menu of a button of the developer's own toolbar: once the
// dialog is closed the button is no longer lit, and deleting that very toolbar in the dialog (after
// a question) leaves the program running with the toolbar gone, in the profile too.
TEST_F(Customize, TheDialogOpenedFromAToolbarsOwnMenuMayDeleteThatToolbar) {
    SaveMine();
    CMainFrame& main = MakeFrame();
    main.Raise();
    wxAuiToolBar* mine = main.UserToolbars().Bar(0);
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return mine->IsShownOnScreen(); }));
    const int options = main.WxIdOf(cmd::kOptions);

    // Right click on the Options button, "Customize...", the tenth entry (after the Standard
    // toolbar, the seven bars and "Mine"), then script in the dialog.
    const auto customizeFromButton = [&](const std::function<void(CCustomizeDialog&)>& script) {
        WhenShown<CCustomizeDialog> run([&](CCustomizeDialog& dialog) {
            // Placed by the window manager and settled, so that clicks aimed at it land.
            guitest::ShowAndActivate(&dialog);
            script(dialog);
            if (dialog.IsModal()) Click(dialog.FindWindow(wxID_CLOSE));
        });
        guitest::PopupChooser chooser(main, 9);
        const auto on = guitest::ToolPoint(*mine, options);
        ASSERT_TRUE(on.has_value());
        wxUIActionSimulator sim;
        sim.MouseMove(*on);
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        ASSERT_TRUE(guitest::WaitFor([&] { return run.done; }, std::chrono::seconds(30)));
        EXPECT_TRUE(guitest::WaitFor([&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (dynamic_cast<CCustomizeDialog*>(window)) return false;
            return true;
        }));
    };

    // The button is not lit while the dialog is up, nor after.
    const wxAuiToolBarItem* button = mine->FindTool(options);
    ASSERT_NE(button, nullptr);
    const auto lit = [&] { return (button->GetState() & wxAUI_BUTTON_STATE_HOVER) != 0; };
    customizeFromButton([&](CCustomizeDialog&) { EXPECT_FALSE(lit()) << "lit under the dialog"; });
    guitest::Pump();
    EXPECT_FALSE(lit()) << "lit after the dialog";

    customizeFromButton([&](CCustomizeDialog& dialog) {
        ShowPage(Named<wxNotebook>(dialog, "customizePages"), 1);
        ClickRow(Named<wxListBox>(dialog, "toolbarList"), "Mine");
        // Asked first; No keeps it, Yes deletes it.
        prompts.answers = {studio::kAnswerNo, studio::kAnswerYes};
        Click(Named<wxButton>(dialog, "deleteToolbar"));
        ASSERT_TRUE(guitest::WaitFor([&] { return prompts.asked.size() == 1; }));
        EXPECT_EQ(prompts.asked.back(), "Are you sure you want to delete the \"Mine\" toolbar?");
        guitest::Pump();
        EXPECT_EQ(main.UserToolbars().Count(), 1u);
        // Yes through a question that takes the keys while it is up, as the real message box does;
        // then the dialog's keys still work: Escape closes it.
        prompts.whileAsking = [&](const std::string&) { AskTakingTheKeys(dialog); };
        Click(Named<wxButton>(dialog, "deleteToolbar"));
        EXPECT_TRUE(guitest::WaitFor([&] { return main.UserToolbars().Count() == 0; }));
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsActive(); }));
        wxUIActionSimulator().Char(WXK_ESCAPE);
        EXPECT_TRUE(guitest::WaitFor([&] { return !dialog.IsModal(); })) << "Escape did not close the dialog";
    });
    guitest::Pump();
    EXPECT_EQ(main.UserToolbars().Count(), 0u);
    EXPECT_EQ(GetProfile().ReadInt(kToolbarSection, "UserCount", -1), 0);
    // The program goes on: the menu's list of toolbars no longer names it.
    wxMenu* view = main.GetMenuBar()->GetMenu(main.GetMenuBar()->FindMenu("View"));
    wxMenuItem* list = view->FindItem(main.WxIdOf(cmd::kToolbarsPlaceholder));
    ASSERT_NE(list, nullptr);
    for (const wxMenuItem* item : list->GetSubMenu()->GetMenuItems()) EXPECT_NE(item->GetItemLabelText(), "Mine");
}

TEST_F(Customize, CommandsWithAToolbarImageShowItInTheMenus) {
    CMainFrame& main = MakeFrame();
    wxMenuBar* bar = main.GetMenuBar();
    wxMenuItem* cut = bar->FindItem(main.WxIdOf(cmd::kEditCut));
    wxMenuItem* selectAll = bar->FindItem(main.WxIdOf(cmd::kEditSelectAll));
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(selectAll, nullptr);
    EXPECT_TRUE(cut->GetBitmap().IsOk());
    EXPECT_FALSE(selectAll->GetBitmap().IsOk());
    for (const ToolbarButton& button : StandardToolbarButtons())
        if (button.command && button.command != cmd::kFindInFiles)
            EXPECT_TRUE(bar->FindItem(main.WxIdOf(button.command))->GetBitmap().IsOk()) << button.label;
}

// The built-in picture of the art at that size, as a window given it would show it.
wxImage BuiltInPicture(const char* art, int side) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    for (const controls::CommandPicture& picture : controls::CommandPictures())
        if (picture.side == side && std::string(picture.art) == art) {
            wxMemoryInputStream png(picture.png, picture.size);
            return wxBitmap(wxImage(png, wxBITMAP_TYPE_PNG)).ConvertToImage();
        }
    return wxImage();
}

bool SamePicture(const wxBitmap& shown, const wxImage& expected) {
    const wxImage image = shown.ConvertToImage();
    if (!image.IsOk() || !expected.IsOk() || image.GetSize() != expected.GetSize()) return false;
    const size_t pixels = static_cast<size_t>(image.GetWidth() * image.GetHeight());
    if (!std::equal(image.GetData(), image.GetData() + pixels * 3, expected.GetData())) return false;
    return image.HasAlpha() == expected.HasAlpha() &&
           (!image.HasAlpha() || std::equal(image.GetAlpha(), image.GetAlpha() + pixels, expected.GetAlpha()));
}

// The Standard toolbar, the menus and the developer's toolbars show Kovra's own pictures of the
// commands, small and large, not the desktop's icon theme's.
TEST_F(Customize, TheToolbarsAndMenusShowKovrasOwnPictures) {
    CMainFrame& main = MakeFrame();
    wxAuiToolBar* standard = main.StandardToolbar();
    wxMenuBar* menus = main.GetMenuBar();
    for (const ToolbarButton& button : StandardToolbarButtons()) {
        if (!button.command) continue;
        SCOPED_TRACE(button.label);
        const wxAuiToolBarItem* tool = standard->FindTool(main.WxIdOf(button.command));
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(SamePicture(tool->GetBitmapFor(standard), BuiltInPicture(button.art, 16)));
        // Find In Files is a check entry in its menu: it has no picture there.
        if (button.command != cmd::kFindInFiles)
            EXPECT_TRUE(SamePicture(menus->FindItem(main.WxIdOf(button.command))->GetBitmap(), BuiltInPicture(button.art, 16)));
    }

    GetProfile().WriteInt(kToolbarSection, kLargeIconsEntry, 1);
    main.FillToolbar();
    EXPECT_TRUE(SamePicture(standard->FindTool(main.WxIdOf(cmd::kEditPaste))->GetBitmapFor(standard), BuiltInPicture(controls::kArtPaste, 24)));
    UserToolbarList list;
    list.Add("Build Bar");
    list.AddCommand(0, cmd::kBuild);
    list.AddCommand(0, cmd::kEditUndo);
    list.Save(GetProfile());
    main.ApplyUserToolbars();
    wxAuiToolBar* own = main.UserToolbars().Bar(0);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(SamePicture(own->FindTool(main.WxIdOf(cmd::kBuild))->GetBitmapFor(own), BuiltInPicture(controls::kArtBuild, 24)));
    EXPECT_TRUE(SamePicture(own->FindTool(main.WxIdOf(cmd::kEditUndo))->GetBitmapFor(own), BuiltInPicture(controls::kArtUndo, 24)));
}


// A right click anywhere on the Standard toolbar, on a button or beside them, shows the
// toolbars' menu once.
TEST_F(Customize, TheToolbarMenuComesUpAnywhereOnTheStandardToolbar) {
    CMainFrame& main = MakeFrame();
    main.Raise();
    wxAuiToolBar* standard = main.StandardToolbar();
    ASSERT_TRUE(guitest::WaitFor([&] { return standard->IsShownOnScreen(); }));
    int opened = 0;
    main.Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent& event) {
        event.Skip();
        ++opened;
    });
    // Between Save Project and Cut lies the separator; New Project is a button.
    const wxRect save = standard->GetToolRect(main.WxIdOf(cmd::kProjectSave));
    const wxRect cut = standard->GetToolRect(main.WxIdOf(cmd::kEditCut));
    const wxPoint beside = standard->ClientToScreen(wxPoint((save.GetRight() + cut.GetLeft()) / 2, save.y + save.height / 2));
    const auto onButton = guitest::ToolPoint(*standard, main.WxIdOf(cmd::kProjectNew));
    ASSERT_TRUE(onButton.has_value());
    for (const wxPoint at : {beside, *onButton}) {
        SCOPED_TRACE(at.x);
        const int before = opened;
        const bool shown = main.Bars().IsShown(BarSlot::Output);
        {
            // "Output", the eighth entry.
            guitest::PopupChooser chooser(main, 7);
            wxUIActionSimulator sim;
            sim.MouseMove(at);
            guitest::Pump();
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
            EXPECT_TRUE(guitest::WaitFor([&] { return main.Bars().IsShown(BarSlot::Output) != shown; }));
            ASSERT_GE(chooser.Shown().size(), 8u);
            EXPECT_EQ(chooser.Shown()[7], "&Output");
        }
        guitest::Pump();
        EXPECT_EQ(opened, before + 1);
    }
}

// A key the developer gave a command with no key of its own (kept in the profile, as after a
// restart) shows beside its menu entry, and reaches the command once.
TEST_F(Customize, TheMenusNameTheKeysTheDeveloperAssigned) {
    GetProfile().WriteInt(kKeyboardSection, "Count", 1);
    GetProfile().WriteString(kKeyboardSection, "Key1", "Ctrl+Shift+K");
    GetProfile().WriteInt(kKeyboardSection, "Command1", cmd::kFileClose);
    CMainFrame& main = MakeFrame();
    main.Raise();
    std::vector<std::string> shown;
    main.Bind(wxEVT_MENU_OPEN, [&shown](wxMenuEvent& event) {
        event.Skip();
        shown.clear();
        if (event.GetMenu())
            for (const wxMenuItem* item : event.GetMenu()->GetMenuItems()) shown.push_back(item->GetItemLabel().utf8_string());
    });
    wxUIActionSimulator sim;
    sim.Char('f', wxMOD_ALT);
    ASSERT_TRUE(guitest::WaitFor([&] { return !shown.empty(); }));
    sim.Char(WXK_ESCAPE);
    guitest::Pump();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "&Close\tCtrl+Shift+K"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "&Open...\tCtrl+O"), shown.end());

    // Two editors open; the key closes one.
    for (const char* name : {"one.qc", "two.qc"}) {
        std::ofstream(tmp / name) << "int a;\n";
        ASSERT_TRUE(main.Documents().Open((tmp / name).string()));
    }
    main.Raise();
    main.Documents().ActiveEditor()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == main.Documents().ActiveEditor(); }));
    sim.Char('k', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.DocumentBook()->GetPageCount() == 1; }));
    guitest::Pump();
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 1u);
}

}  // namespace
