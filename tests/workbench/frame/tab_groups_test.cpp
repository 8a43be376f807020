// The editor area's tab groups, the Window menu and its Windows dialog, and the Keyboard Map,
// reached through the real frame's tab menu, menus and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/stc/stc.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/editor_book.h"
#include "kovra/workbench/frame/keyboard_map_dialog.h"
#include "kovra/workbench/frame/tab_group_layout.h"
#include "kovra/workbench/frame/windows_dialog.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/temp_folder.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

class TabGroups : public frametest::FrameTest {
protected:
    // A few lines of a source file named stem.
    static std::string SourceOf(const std::string& stem) {
        return "// Counts the " + stem + " events.\nint " + stem + "Count;\n\nvoid " + stem +
               "Reset(void)\n{\n    " + stem + "Count = 0;\n}\n";
    }
    // Three source files of the sample project, open in that order.
    std::vector<fs::path> OpenThree(CMainFrame& main) {
        std::vector<fs::path> files;
        for (const char* name : {"one", "two", "three"}) {
            const fs::path path = fs::path(studio->GetProjectFolder()) / (std::string(name) + ".qc");
            std::ofstream(path) << SourceOf(name);
            EXPECT_TRUE(main.Documents().Open(path.string()));
            files.push_back(path);
        }
        return files;
    }
    static wxWindow* PageOf(CMainFrame& main, const fs::path& path) {
        wxAuiNotebook* book = main.DocumentBook();
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            if (main.Documents().PathOf(book->GetPage(i)) == path.string()) return book->GetPage(i);
        return nullptr;
    }
    static std::vector<std::vector<std::string>> GroupNames(CMainFrame& main) {
        std::vector<std::vector<std::string>> names;
        for (const auto& group : main.EditorArea().Groups()) {
            names.emplace_back();
            for (wxWindow* page : group) names.back().push_back(fs::path(main.Documents().PathOf(page)).filename().string());
        }
        return names;
    }
    // The tab control that shows the page.
    static wxAuiTabCtrl* TabsOf(CMainFrame& main, wxWindow* page) {
        for (wxWindow* child : main.DocumentBook()->GetChildren())
            if (auto* tabs = wxDynamicCast(child, wxAuiTabCtrl); tabs && tabs->GetIdxFromWindow(page) != wxNOT_FOUND) return tabs;
        return nullptr;
    }
    // Rests the mouse on the page's tab until its row's tip names the page's file; that row, or
    // null when the tip never came.
    static wxAuiTabCtrl* HoverTab(CMainFrame& main, wxWindow* page) {
        wxAuiTabCtrl* tabs = TabsOf(main, page);
        if (!tabs) return nullptr;
        const int y = tabs->GetClientSize().y / 2;
        int at = -1;
        for (int x = 0; x < tabs->GetClientSize().x && at < 0; ++x) {
            wxWindow* hit = nullptr;
            if (tabs->TabHitTest(x, y, &hit) && hit == page) at = x + 10;
        }
        if (at < 0) return nullptr;
        const std::string path = main.Documents().PathOf(page);
        wxUIActionSimulator sim;
        const bool named = guitest::WaitFor([&] {
            sim.MouseMove(tabs->ClientToScreen(wxPoint(at, y)));
            guitest::Pump();
            return tabs->GetToolTipText().utf8_string() == path;
        });
        return named ? tabs : nullptr;
    }
    // Right-clicks the page's tab and chooses the entry at place of the menu that opens; the
    // texts the menu showed.
    std::vector<std::string> ChooseFromTabMenu(CMainFrame& main, wxWindow* page, int place) {
        main.Raise();
        guitest::Pump();
        wxAuiTabCtrl* tabs = TabsOf(main, page);
        if (!tabs) return {};
        const int y = tabs->GetClientSize().y / 2;
        int first = -1, last = -1;
        for (int x = 0; x < tabs->GetClientSize().x; ++x) {
            wxWindow* hit = nullptr;
            if (tabs->TabHitTest(x, y, &hit) && hit == page) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) return {};
        guitest::PopupChooser chooser(main, place);
        wxUIActionSimulator sim;
        // The groups may still be taking their new places on the screen.
        const auto point = [&] { return tabs->ClientToScreen(wxPoint((first + last) / 2, y)); };
        EXPECT_TRUE(guitest::WaitFor([&] { return wxFindWindowAtPoint(point()) == tabs; }));
        sim.MouseMove(point());
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        guitest::Pump();
        return chooser.Shown();
    }
    // Runs script on the modal dialog of that class once it shows, from a timer that the
    // dialog's own event loop runs, then ends the dialog.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog&)> script) {
        watch_ = std::make_unique<wxTimer>();
        watch_->Bind(wxEVT_TIMER, [this, script](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal()) {
                    watch_->Stop();
                    script(*dialog);
                    if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
                    scriptDone = true;
                    return;
                }
        });
        watch_->Start(50);
    }
    std::unique_ptr<wxTimer> watch_;
    bool scriptDone = false;

    // Opens a top menu with its key, then chooses the entry that keys reaches.
    static void ChooseFromMenu(char menu, const std::function<void(wxUIActionSimulator&)>& keys) {
        wxUIActionSimulator sim;
        sim.Char(menu, wxMOD_ALT);
        guitest::Pump();
        keys(sim);
    }
    // Clicks the list's row, with Ctrl held to add it to the selection.
    static void ClickRow(wxListCtrl* list, long row, bool add) {
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(row, rect));
        const wxPoint point = list->ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(point);
        guitest::Pump();
        if (add) sim.KeyDown(WXK_CONTROL);
        sim.MouseClick();
        if (add) sim.KeyUp(WXK_CONTROL);
        guitest::Pump();
    }
    static void ClickButton(wxWindow* button) {
        ASSERT_NE(button, nullptr);
        wxUIActionSimulator sim;
        sim.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
        guitest::Pump();
        sim.MouseClick();
        guitest::Pump();
    }
    static wxWindow* ButtonLabelled(wxWindow& dialog, const wxString& label) {
        for (wxWindow* child : dialog.GetChildren())
            if (child->IsKindOf(wxCLASSINFO(wxButton)) && child->GetLabel() == label) return child;
        ADD_FAILURE() << "no button " << label;
        return nullptr;
    }
    static std::vector<std::string> Names(wxListCtrl* list) {
        std::vector<std::string> names;
        for (long row = 0; row < list->GetItemCount(); ++row) names.push_back(list->GetItemText(row).utf8_string());
        return names;
    }
};

TEST_F(TabGroups, TheTabMenuSplitsTheEditorAreaMovesEditorsAndTheGroupsComeBackWithTheProject) {
    CMainFrame& main = MakeFrame();
    main.Maximize();
    const std::string project = MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    ASSERT_EQ(GroupNames(main).size(), 1u);

    // One group of three: Close and both new groups; the vertical one puts "three.qc" beside.
    wxWindow* three = PageOf(main, files[2]);
    EXPECT_EQ(ChooseFromTabMenu(main, three, 2),
              (std::vector<std::string>{"&Close", "New &Horizontal Tab Group", "New &Vertical Tab Group"}));
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"one.qc", "two.qc"}, {"three.qc"}}));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::Vertical);
    // The groups stand side by side on the screen, each about half the area.
    wxAuiTabCtrl* left = TabsOf(main, PageOf(main, files[0]));
    wxAuiTabCtrl* right = TabsOf(main, three);
    ASSERT_TRUE(left && right);
    EXPECT_GT(right->GetScreenPosition().x, left->GetScreenPosition().x + main.DocumentBook()->GetClientSize().x / 3);
    EXPECT_EQ(right->GetScreenPosition().y, left->GetScreenPosition().y);
    EXPECT_EQ(main.Documents().ActivePath(), files[2].string());

    // In the first group: no horizontal group beside vertical ones, and a group to move to.
    wxWindow* two = PageOf(main, files[1]);
    EXPECT_EQ(ChooseFromTabMenu(main, two, 2),
              (std::vector<std::string>{"&Close", "New &Vertical Tab Group", "Move To &Next Tab Group"}));
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2 && GroupNames(main)[1].size() == 2; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"one.qc"}, {"three.qc", "two.qc"}}));
    EXPECT_EQ(main.Documents().ActivePath(), files[1].string());

    // Ctrl+Tab walks the editors by their last use, across the groups: two, three, one.
    main.Documents().Activate(files[0].string());
    main.Documents().Activate(files[2].string());
    main.Documents().Activate(files[1].string());
    main.Documents().ActiveEditor()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == main.Documents().ActiveEditor(); }));
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB, wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[2].string(); })) << main.Documents().ActivePath();
    sim.Char(WXK_TAB, wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[1].string(); })) << main.Documents().ActivePath();

    if (std::getenv("KOVRA_UPDATE_SCREENSHOT")) {
        const std::string shot = std::string(KOVRA_STAGE_DIR) + "/../split-editor.png";
        guitest::Pump();
        EXPECT_TRUE(guitest::CaptureWindow(&main, shot));
        fs::copy_file(shot, fs::path(KOVRA_SOURCE_DIR) / "docs/split-editor.png", fs::copy_options::overwrite_existing);
    }

    // The layout goes into the profile with the project's editors and comes back with them.
    ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
    EXPECT_EQ(GetProfile().ReadInt(kTabGroupsSection, "Count", 0), 2);
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 0u);
    ASSERT_TRUE(studio->OpenProject(project));
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"one.qc"}, {"three.qc", "two.qc"}}));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::Vertical);

    // Moving the last editor of a group away takes the group away.
    // (Alone in its group, the editor is offered no new group.)
    auto shown = ChooseFromTabMenu(main, PageOf(main, files[0]), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"&Close", "Move To &Next Tab Group"}));
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 1; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"three.qc", "two.qc", "one.qc"}}));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::None);
    // ...after which a horizontal group can be made, and Close closes the clicked tab.
    shown = ChooseFromTabMenu(main, PageOf(main, files[0]), 1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], "New &Horizontal Tab Group");
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::Horizontal);
    wxAuiTabCtrl* below = TabsOf(main, PageOf(main, files[0]));
    wxAuiTabCtrl* above = TabsOf(main, PageOf(main, files[1]));
    ASSERT_TRUE(below && above);
    EXPECT_GT(below->GetScreenPosition().y, above->GetScreenPosition().y);
    ChooseFromTabMenu(main, PageOf(main, files[0]), 0);
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 1 && main.DocumentBook()->GetPageCount() == 2; }));
}

// Window > Windows... lists the open editors; several are saved or closed at once with the
// mouse, and Activate brings the chosen one to the front.
TEST_F(TabGroups, TheWindowsDialogSavesClosesAndActivatesTheChosenEditors) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    auto files = OpenThree(main);
    const fs::path four = fs::path(studio->GetProjectFolder()) / "four.qc";
    std::ofstream(four) << SourceOf("four");
    ASSERT_TRUE(main.Documents().Open(four.string()));
    files.push_back(four);
    // "two.qc" and "four.qc" typed into.
    wxUIActionSimulator sim;
    for (const fs::path& path : {files[1], files[3]}) {
        main.Documents().Activate(path.string());
        wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
        main.Raise();
        editor->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
        sim.Text("z");
        ASSERT_TRUE(guitest::WaitFor([&] { return editor->GetModify(); }));
    }

    WhenShown<WindowsDialog>([&](WindowsDialog& dialog) {
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
        wxListCtrl* list = dialog.List();
        EXPECT_EQ(Names(list), (std::vector<std::string>{"one.qc", "two.qc*", "three.qc", "four.qc*"}));
        EXPECT_EQ(list->GetItemText(1, 1).utf8_string(), files[1].string());

        // The two modified ones chosen with the mouse and saved.
        ClickRow(list, 1, false);
        ClickRow(list, 3, true);
        ASSERT_TRUE(guitest::WaitFor([&] { return list->GetSelectedItemCount() == 2; }));
        ClickButton(ButtonLabelled(dialog, "&Save"));
        EXPECT_TRUE(guitest::WaitFor([&] { return Names(list) == std::vector<std::string>{"one.qc", "two.qc", "three.qc", "four.qc"}; }));
        // The saved rows stay selected.
        EXPECT_EQ(list->GetSelectedItemCount(), 2);
        EXPECT_EQ(list->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
        EXPECT_EQ(list->GetItemState(3, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
        EXPECT_EQ(ReadText(files[1]), "z" + SourceOf("two"));
        EXPECT_EQ(ReadText(files[3]), "z" + SourceOf("four"));
        EXPECT_TRUE(prompts.asked.empty());

        // "three.qc", modified now, closed with "one.qc": it is asked about, the answer No lets
        // both go, and its file stays as it was.
        main.Documents().Activate(files[2].string());
        main.Documents().ActiveEditor()->AppendText("x");
        dialog.Refill();
        ASSERT_EQ(list->GetItemText(2).utf8_string(), "three.qc*");
        prompts.answers = {studio::kAnswerNo};
        ClickRow(list, 0, false);
        ClickRow(list, 2, true);
        ASSERT_TRUE(guitest::WaitFor([&] { return list->GetSelectedItemCount() == 2; }));
        ClickButton(ButtonLabelled(dialog, "&Close Window(s)"));
        EXPECT_TRUE(guitest::WaitFor([&] { return Names(list) == std::vector<std::string>{"two.qc", "four.qc"}; }));
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_NE(prompts.asked[0].find("three.qc"), std::string::npos) << prompts.asked[0];
        EXPECT_EQ(ReadText(files[2]), SourceOf("three"));
        EXPECT_EQ(main.DocumentBook()->GetPageCount(), 2u);

        // Activate: "two.qc" comes to the front and the dialog closes.
        ClickRow(list, 0, false);
        ASSERT_TRUE(guitest::WaitFor([&] { return list->GetSelectedItemCount() == 1; }));
        ClickButton(ButtonLabelled(dialog, "&Activate"));
        EXPECT_TRUE(guitest::WaitFor([&] { return !dialog.IsModal(); }));
    });
    main.Raise();
    main.Documents().ActiveEditor()->SetFocus();
    guitest::Pump();
    // The entry has no mnemonic of its own: the last one of the menu.
    ChooseFromMenu('w', [](wxUIActionSimulator& keys) {
        keys.Char(WXK_END);
        keys.Char(WXK_RETURN);
    });
    ASSERT_TRUE(guitest::WaitFor([&] { return scriptDone; }, std::chrono::seconds(30)));
    EXPECT_EQ(main.Documents().ActivePath(), files[1].string());
}

// Once Close Window(s) has closed every editor, the button that had the keys is grey; the dialog's
// keys still work: Escape closes it. So too when closing asked about a modified editor, the
// question taking the keys while it was up, as the real message box does.
TEST_F(TabGroups, EscapeClosesTheWindowsDialogOnceItsListIsEmpty) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "a question asked" : "no question");
        CMainFrame& main = MakeFrame();
        MakeSample();
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
        main.Documents().CloseAll();
        const auto files = OpenThree(main);
        if (asked) main.Documents().ActiveEditor()->AppendText("x");
        prompts.answers = {studio::kAnswerNo};
        prompts.whileAsking = [&](const std::string&) {
            wxDialog question(wxGetActiveWindow(), wxID_ANY, "Save changes?");
            auto* no = new wxButton(&question, wxID_CANCEL, "No");
            wxTimer answer;
            answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (wxWindow::FindFocus() == no) question.EndModal(wxID_CANCEL);
            });
            answer.Start(50);
            question.ShowModal();
        };
        scriptDone = false;
        bool closedByEscape = false;
        WhenShown<WindowsDialog>([&](WindowsDialog& dialog) {
            ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
            wxListCtrl* list = dialog.List();
            ClickRow(list, 0, false);
            ClickRow(list, 1, true);
            ClickRow(list, 2, true);
            ASSERT_TRUE(guitest::WaitFor([&] { return list->GetSelectedItemCount() == 3; }));
            ClickButton(ButtonLabelled(dialog, "&Close Window(s)"));
            ASSERT_TRUE(guitest::WaitFor([&] { return list->GetItemCount() == 0 && dialog.IsActive(); }));
            wxUIActionSimulator().Char(WXK_ESCAPE);
            closedByEscape = guitest::WaitFor([&] { return !dialog.IsModal(); });
        });
        main.RunCommand(cmd::kWindowsDialog);
        ASSERT_TRUE(guitest::WaitFor([&] { return scriptDone; }, std::chrono::seconds(30)));
        EXPECT_TRUE(closedByEscape);
        EXPECT_EQ(prompts.asked.size(), asked ? 1u : 0u);
        EXPECT_EQ(main.DocumentBook()->GetPageCount(), 0u);
        EXPECT_EQ(ReadText(files[2]), SourceOf("three"));
        prompts.asked.clear();
        CloseFrame();
    }
}

// Help > Keyboard Map... lists every entry of the menus with its menu, description and keys
// (the menu's own first, each once, spelled as the menus spell them); the text field narrows the
// list; Copy puts the rows shown on the clipboard.
TEST_F(TabGroups, TheKeyboardMapListsEveryCommandFiltersAndCopies) {
    CMainFrame& main = MakeFrame();
    // Keys a developer gave in the Customize dialog, one to a command without a key of its own.
    for (const auto& [key, command] : {std::pair{"Ctrl+Alt+B", cmd::kWindowsDialog}, {"Ctrl+Alt+J", cmd::kWindowsDialog},
                                       {"Ctrl+Alt+K", cmd::kFileSave}})
        ASSERT_FALSE(main.Keys().Assign(key, command));
    ASSERT_TRUE(main.Keys().SaveAssigned(GetProfile()));
    main.ApplyKeys();
    // Every entry of the menu bar that is a command of its own, as (menu, entry) without marks.
    std::vector<std::pair<std::string, std::string>> entries;
    std::function<void(const std::string&, wxMenu&)> walk = [&](const std::string& category, wxMenu& menu) {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator()) continue;
            if (item->GetSubMenu()) {
                walk(category, *item->GetSubMenu());
                continue;
            }
            const int command = main.CommandOf(item->GetId());
            if ((command >= cmd::kRecentProjectFirst && command <= cmd::kRecentProjectLast) ||
                (command >= cmd::kWindowFirst && command <= cmd::kWindowLast))
                continue;
            entries.emplace_back(category, wxMenuItem::GetLabelText(item->GetItemLabel()).utf8_string());
        }
    };
    wxMenuBar* bar = main.GetMenuBar();
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) walk(bar->GetMenuLabelText(m).utf8_string(), *bar->GetMenu(m));
    ASSERT_GT(entries.size(), 50u);

    std::string copied;
    WhenShown<KeyboardMapDialog>([&](KeyboardMapDialog& dialog) {
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
        wxListCtrl* list = dialog.List();
        ASSERT_EQ(static_cast<size_t>(list->GetItemCount()), dialog.Shown().size());
        // Every menu entry is a row with its menu as category, a description and its keys.
        for (const auto& [category, command] : entries) {
            long row = -1;
            for (long r = 0; r < list->GetItemCount() && row < 0; ++r)
                if (list->GetItemText(r, 0).utf8_string() == command && list->GetItemText(r, 3).utf8_string() == category) row = r;
            EXPECT_GE(row, 0) << category << " > " << command;
            if (row >= 0) EXPECT_FALSE(list->GetItemText(row, 2).empty()) << command;
        }
        const auto keysOf = [&](const std::string& command) {
            for (long r = 0; r < list->GetItemCount(); ++r)
                if (list->GetItemText(r, 0).utf8_string() == command) return list->GetItemText(r, 1).utf8_string();
            return std::string("(none)");
        };
        EXPECT_EQ(keysOf("Build"), "F7");
        EXPECT_EQ(keysOf("Next Editor"), "Ctrl+Tab");
        EXPECT_EQ(keysOf("Save"), "Ctrl+S, Ctrl+Alt+K");
        EXPECT_EQ(keysOf("Windows..."), "Ctrl+Alt+B, Ctrl+Alt+J");
        EXPECT_EQ(keysOf("Undo"), "Ctrl+Z, Alt+Back");
        EXPECT_EQ(keysOf("Activate Project Resource"), "Alt+0, Shift+Alt+0");
        // Modifiers in the order the menus show them.
        EXPECT_EQ(keysOf("Open Project..."), "Shift+Ctrl+O");
        EXPECT_EQ(keysOf("Save Project"), "Shift+Ctrl+S");
        EXPECT_EQ(keysOf("Previous Editor"), "Shift+Ctrl+Tab");

        // Typed into the find field, the list keeps the rows that hold the text.
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == dialog.FindField(); }));
        const long all = list->GetItemCount();
        wxUIActionSimulator sim;
        sim.Text("save");
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.FindField()->GetValue() == "save"; }));
        EXPECT_LT(list->GetItemCount(), all);
        EXPECT_GE(list->GetItemCount(), 3);
        for (long r = 0; r < list->GetItemCount(); ++r) {
            const wxString row = (list->GetItemText(r, 0) + " " + list->GetItemText(r, 1) + " " + list->GetItemText(r, 2)).Lower();
            EXPECT_NE(row.Find("save"), wxNOT_FOUND) << row;
        }

        // Copy through its key, from the find field and from the list: the rows shown, as text,
        // on the clipboard. (The clipboard is read only once the copy is done: while a read
        // waits for its answer, the key would find the clipboard taken.)
        for (const bool fromList : {false, true}) {
            SCOPED_TRACE(fromList ? "from the list" : "from the find field");
            if (fromList) {
                ClickRow(list, 1, false);
                ASSERT_TRUE(guitest::WaitFor([&] {
                    const wxWindow* focus = wxWindow::FindFocus();
                    return focus && (focus == list || focus->GetParent() == list);
                }));
            }
            const unsigned long before = CObjectClipboard::Generation();
            sim.Char('o', wxMOD_ALT);
            EXPECT_TRUE(guitest::WaitFor([&] { return CObjectClipboard::Generation() != before; }));
            copied = CObjectClipboard::GetText();
            EXPECT_EQ(copied, KeyboardMap::AsText(dialog.Shown()));
        }
    });
    main.Raise();
    guitest::Pump();
    ChooseFromMenu('h', [](wxUIActionSimulator& keys) { keys.Char('k'); });
    ASSERT_TRUE(guitest::WaitFor([&] { return scriptDone; }, std::chrono::seconds(30)));
    EXPECT_NE(copied.find("\nFile\tSave\tSaves the active source file\tCtrl+S, Ctrl+Alt+K\n"), std::string::npos) << copied;
}

// The shown popup windows of the screen (menus) as the X server has them.
// Reading the screen runs a program per window; on a loaded machine one look takes seconds.
constexpr std::chrono::seconds kScreenRead{30};

std::vector<wxRect> ShownPopups() {
    std::vector<wxRect> popups;
    std::vector<std::string> ids;
    if (FILE* pipe = ::popen("xwininfo -root -children 2>/dev/null", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) {
            // The children's lines: "     0x400003 (has no name): ..."
            const std::string text(line);
            const auto at = text.find_first_not_of(' ');
            if (at >= 2 && at != std::string::npos && text.compare(at, 2, "0x") == 0) ids.push_back(text.substr(at, text.find(' ', at) - at));
        }
        ::pclose(pipe);
    }
    for (const std::string& id : ids) {
        FILE* info = ::popen(("xwininfo -id " + id + " 2>/dev/null").c_str(), "r");
        if (!info) continue;
        wxRect rect;
        bool viewable = false, popup = false;
        char line[512];
        while (std::fgets(line, sizeof line, info)) {
            const std::string text(line);
            const int value = text.find(':') == std::string::npos ? 0 : std::atoi(text.c_str() + text.find(':') + 1);
            if (text.find("Map State: IsViewable") != std::string::npos) viewable = true;
            if (text.find("Override Redirect State: yes") != std::string::npos) popup = true;
            if (text.find("Absolute upper-left X:") != std::string::npos) rect.x = value;
            if (text.find("Absolute upper-left Y:") != std::string::npos) rect.y = value;
            if (text.find("  Width: ") != std::string::npos) rect.width = value;
            if (text.find("  Height: ") != std::string::npos) rect.height = value;
        }
        ::pclose(info);
        // The toolkit keeps a 1x1 window of its own mapped.
        if (viewable && popup && rect.width > 1 && rect.height > 1) popups.push_back(rect);
    }
    return popups;
}

// How many colours the screen shows in the rectangle: one or two for an empty area, many where
// text is drawn.
int ColoursIn(const wxRect& rect) {
    const std::string command = "import -window root -crop " + std::to_string(rect.width) + "x" +
                                std::to_string(rect.height) + "+" + std::to_string(rect.x) + "+" +
                                std::to_string(rect.y) + " -format %k png:- 2>/dev/null | identify -format %k - 2>/dev/null";
    int colours = 0;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%d", &colours) != 1) colours = 0;
        ::pclose(pipe);
    }
    return colours;
}

// The Window menu opened after another editor opened shows every editor and its own entry,
// whole, as the X server draws it; its entries are chosen with the keys.
TEST_F(TabGroups, TheWindowMenuShowsEveryEditorAfterTheListGrew) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    auto files = OpenThree(main);
    wxUIActionSimulator sim;
    // Opens the menu with its key; the menu as the screen shows it once it is drawn with its
    // texts (nothing when it is not) and has held its size.
    const auto openWindowMenu = [&] {
        main.Raise();
        main.Documents().ActiveEditor()->SetFocus();
        guitest::Pump();
        sim.Char('w', wxMOD_ALT);
        wxRect seen;
        int same = 0;
        guitest::WaitFor(
            [&] {
                const auto popups = ShownPopups();
                const wxRect now = popups.size() == 1 && ColoursIn(popups[0]) > 8 ? popups[0] : wxRect();
                same = !now.IsEmpty() && now == seen ? same + 1 : 0;
                seen = now;
                return same >= 3;
            },
            kScreenRead);
        return same >= 3 ? seen.height : 0;
    };
    const int three = openWindowMenu();
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitFor([] { return ShownPopups().empty(); }, kScreenRead));

    // A fourth editor: one entry more, as tall as the others; "3 three.qc" chosen by its
    // mnemonic.
    const fs::path four = fs::path(studio->GetProjectFolder()) / "four.qc";
    std::ofstream(four) << "int f;\n";
    ASSERT_TRUE(main.Documents().Open(four.string()));
    guitest::Pump();
    const int withFour = openWindowMenu();
    sim.Char('3');
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[2].string(); }))
        << main.Documents().ActivePath();
    ASSERT_TRUE(guitest::WaitFor([] { return ShownPopups().empty(); }, kScreenRead));

    // Closed again, the menu is as it was with three.
    main.Documents().Activate(four.string());
    ASSERT_TRUE(main.Documents().CloseActive());
    guitest::Pump();
    const int again = openWindowMenu();
    sim.Char(WXK_ESCAPE);
    EXPECT_GT(three, 0);
    EXPECT_EQ(again, three);
    EXPECT_GE(withFour - three, 15) << three << " " << withFour;
    EXPECT_LE(withFour - three, 40) << three << " " << withFour;
    EXPECT_TRUE(guitest::WaitFor([] { return ShownPopups().empty(); }, kScreenRead));
}

// The Window menu's entries follow the editors' titles without the menu being opened: a typed
// change gives the active editor's entry its modified mark, a closed editor's entry goes.
TEST_F(TabGroups, TheWindowMenuFollowsAnEditorsTitleAndItsClose) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    OpenThree(main);
    wxMenuBar* bar = main.GetMenuBar();
    wxMenu* window = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Window")));
    const auto entries = [&] {
        std::vector<std::string> texts;
        for (wxMenuItem* item : window->GetMenuItems()) {
            const int command = main.CommandOf(item->GetId());
            if (command >= cmd::kWindowFirst && command <= cmd::kWindowLast) texts.push_back(item->GetItemLabel().utf8_string());
        }
        return texts;
    };
    const std::vector<std::string> three{"&1 one.qc", "&2 two.qc", "&3 three.qc"};
    ASSERT_TRUE(guitest::WaitFor([&] { return entries() == three; }));

    main.Raise();
    wxWindow* editor = main.Documents().ActiveEditor();
    editor->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return editor->HasFocus(); }));
    wxUIActionSimulator sim;
    sim.Char('x');
    const std::vector<std::string> marked{"&1 one.qc", "&2 two.qc", "&3 three.qc*"};
    EXPECT_TRUE(guitest::WaitFor([&] { return entries() == marked; })) << ::testing::PrintToString(entries());

    main.Documents().Activate((fs::path(studio->GetProjectFolder()) / "one.qc").string());
    ASSERT_TRUE(main.Documents().CloseActive());
    const std::vector<std::string> two{"&1 two.qc", "&2 three.qc*"};
    EXPECT_TRUE(guitest::WaitFor([&] { return entries() == two; })) << ::testing::PrintToString(entries());
}

}  // namespace

namespace {

// Horizontal or vertical, the groups come back at their shares when the program starts with
// the project (its editors open before the window shows), and keep them as the window grows.
TEST_F(TabGroups, TheGroupsComeBackAtTheirSharesWhenTheProgramStartsWithTheProject) {
    for (const auto orientation : {GroupOrientation::Horizontal, GroupOrientation::Vertical}) {
        SCOPED_TRACE(orientation == GroupOrientation::Horizontal ? "horizontal" : "vertical");
        std::string project;
        {
            CMainFrame& main = MakeFrame();
            project = MakeSample(orientation == GroupOrientation::Horizontal ? "Across" : "Beside");
            ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
            main.Documents().CloseAll();
            const auto files = OpenThree(main);
            // "three.qc" into a new group from its tab's menu.
            const int place = orientation == GroupOrientation::Horizontal ? 1 : 2;
            ChooseFromTabMenu(main, PageOf(main, files[2]), place);
            ASSERT_TRUE(guitest::WaitFor([&] { return main.EditorArea().Groups().size() == 2; }));
            ASSERT_EQ(main.EditorArea().Orientation(), orientation);
            ASSERT_NEAR(main.EditorArea().Shares()[0], 0.5, 0.05);
            ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
            CloseFrame();
        }
        // As the program starts: the project opened before the window shows.
        workbench::FrameSetup setup;
        setup.studio = studio.get();
        setup.prompts = &prompts;
        setup.dialogs = &dialogs;
        frame = new CMainFrame(std::move(setup));
        ASSERT_TRUE(studio->OpenProject(project));
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
        EditorBook& book = frame->EditorArea();
        EXPECT_TRUE(guitest::WaitFor([&] { return book.Groups().size() == 2 && book.Orientation() == orientation; }));
        EXPECT_TRUE(guitest::WaitFor([&] { return book.Shares().size() == 2 && std::abs(book.Shares()[0] - 0.5) < 0.05; }))
            << book.Shares()[0];
        // Maximised, the area grows and the groups keep their shares.
        frame->Maximize(true);
        EXPECT_TRUE(guitest::WaitFor([&] { return frame->IsMaximized(); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return std::abs(book.Shares()[0] - 0.5) < 0.05; })) << book.Shares()[0];
        ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
        CloseFrame();
    }
}

// The tabs of an editor area not split come back in their order after the program starts again
// with the project, with the editor that was active active again: the last tab, or one between.
TEST_F(TabGroups, TheTabsComeBackInTheirOrderAfterARestart) {
    for (const size_t activeTab : {size_t{2}, size_t{1}}) {
        SCOPED_TRACE("active tab " + std::to_string(activeTab));
        std::string project;
        std::vector<fs::path> files;
        {
            CMainFrame& main = MakeFrame();
            project = MakeSample(activeTab == 2 ? "Last" : "Between");
            ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
            main.Documents().CloseAll();
            files = OpenThree(main);
            main.Raise();
            guitest::Pump();
            ASSERT_NE(HoverTab(main, PageOf(main, files[activeTab])), nullptr);
            wxUIActionSimulator().MouseClick();
            ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[activeTab].string(); }));
            ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
            CloseFrame();
        }
        // As the program starts: the project opened before the window shows.
        workbench::FrameSetup setup;
        setup.studio = studio.get();
        setup.prompts = &prompts;
        setup.dialogs = &dialogs;
        frame = new CMainFrame(std::move(setup));
        ASSERT_TRUE(studio->OpenProject(project));
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
        const std::vector<std::vector<std::string>> tabs{{"one.qc", "two.qc", "three.qc"}};
        EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(*frame) == tabs; }))
            << testing::PrintToString(GroupNames(*frame));
        EXPECT_EQ(frame->Documents().ActivePath(), files[activeTab].string());
        ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
        CloseFrame();
    }
}

// The tip of an editor's tab names its file while the mouse rests on the tab; once the editor
// is closed, its tab row no longer offers that file's tip anywhere.
TEST_F(TabGroups, ATabsTipGoesWithItsEditor) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    main.Raise();
    guitest::Pump();
    wxAuiTabCtrl* tabs = HoverTab(main, PageOf(main, files[2]));
    ASSERT_NE(tabs, nullptr);
    const auto tip = [&] { return tabs->GetToolTipText().utf8_string(); };
    // Closed while the mouse stays where its tab was.
    main.Documents().ActiveEditor()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == main.Documents().ActiveEditor(); }));
    ASSERT_TRUE(main.Documents().CloseActive());
    ASSERT_EQ(main.DocumentBook()->GetPageCount(), 2u);
    guitest::Pump();
    EXPECT_EQ(tip().find(files[2].filename().string()), std::string::npos) << tip();
}

// An editor's tab moved to another group, into a new one or the next, takes its tip along: the
// row it left no longer offers that file's tip where the mouse rested on its tab.
TEST_F(TabGroups, ATabsTipGoesWithItToAnotherGroup) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    main.Raise();
    guitest::Pump();
    wxAuiTabCtrl* first = HoverTab(main, PageOf(main, files[2]));
    ASSERT_NE(first, nullptr);
    const auto tip = [&] { return first->GetToolTipText().utf8_string(); };

    const auto shown = ChooseFromTabMenu(main, PageOf(main, files[2]), 1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], "New &Horizontal Tab Group");
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    ASSERT_EQ(TabsOf(main, PageOf(main, files[0])), first);
    guitest::Pump();
    EXPECT_EQ(tip().find(files[2].filename().string()), std::string::npos) << tip();

    ASSERT_EQ(HoverTab(main, PageOf(main, files[1])), first);
    EXPECT_EQ(ChooseFromTabMenu(main, PageOf(main, files[1]), 2).back(), "Move To &Next Tab Group");
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2 && GroupNames(main)[1].size() == 2; }));
    guitest::Pump();
    EXPECT_EQ(tip().find(files[1].filename().string()), std::string::npos) << tip();
}

// Each group's tabs come back in the order they had when the project closed, whichever editor
// was in front (the project reopens that one first).
TEST_F(TabGroups, TheTabsOfEachGroupComeBackInTheirOrder) {
    CMainFrame& main = MakeFrame();
    const std::string project = MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    ChooseFromTabMenu(main, PageOf(main, files[2]), 2);
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    const std::vector<std::vector<std::string>> groups{{"one.qc", "two.qc"}, {"three.qc"}};
    ASSERT_EQ(GroupNames(main), groups);
    // "two.qc" in front, clicked on its tab.
    wxAuiTabCtrl* tabs = HoverTab(main, PageOf(main, files[1]));
    ASSERT_NE(tabs, nullptr);
    wxUIActionSimulator sim;
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[1].string(); }));

    ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
    ASSERT_TRUE(studio->OpenProject(project));
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(GroupNames(main), groups);
}

}  // namespace

namespace {

// The editor each group showed in front when the project closed is in front of that group again
// after it reopens, and the one that was active is active again; with one group too.
TEST_F(TabGroups, EachGroupsFrontEditorComesBackInFront) {
    CMainFrame& main = MakeFrame();
    const std::string project = MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    const auto fronts = [&] {
        std::vector<std::string> names;
        for (wxWindow* page : main.EditorArea().FrontPages())
            names.push_back(fs::path(main.Documents().PathOf(page)).filename().string() + (page->IsShown() ? "" : " (hidden)"));
        return names;
    };
    const auto clickTab = [&](const fs::path& file) {
        main.Raise();
        guitest::Pump();
        ASSERT_NE(HoverTab(main, PageOf(main, file)), nullptr);
        wxUIActionSimulator sim;
        sim.MouseClick();
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == file.string(); }));
    };
    const auto reopen = [&] {
        ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
        ASSERT_TRUE(studio->OpenProject(project));
        ASSERT_TRUE(guitest::WaitFor([&] { return main.DocumentBook()->GetPageCount() == 3; }));
        guitest::Pump();
    };

    // One group: "two.qc", neither the first nor the last of the tabs, in front.
    clickTab(files[1]);
    reopen();
    EXPECT_TRUE(guitest::WaitFor([&] { return fronts() == std::vector<std::string>{"two.qc"}; })) << fronts()[0];
    EXPECT_EQ(main.Documents().ActivePath(), files[1].string());

    // Two groups, {one, two} and {three, ...}: each shows its first tab, the active one in the first.
    main.Documents().Activate(files[2].string());
    ChooseFromTabMenu(main, PageOf(main, files[2]), 2);
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    ChooseFromTabMenu(main, PageOf(main, files[1]), 2);  // "two.qc" moves to the next group
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2 && GroupNames(main)[1].size() == 2; }));
    const std::vector<std::vector<std::string>> groups{{"one.qc"}, {"three.qc", "two.qc"}};
    ASSERT_EQ(GroupNames(main), groups);
    clickTab(files[2]);
    clickTab(files[0]);
    ASSERT_EQ(fronts(), (std::vector<std::string>{"one.qc", "three.qc"}));
    reopen();
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main) == groups; }));
    EXPECT_TRUE(guitest::WaitFor([&] { return fronts() == std::vector<std::string>{"one.qc", "three.qc"}; }))
        << fronts()[0] << ", " << fronts()[1];
    EXPECT_EQ(main.Documents().ActivePath(), files[0].string());

    // The active editor in the second group, behind another tab of its own.
    clickTab(files[1]);
    reopen();
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main) == groups; }));
    EXPECT_TRUE(guitest::WaitFor([&] { return fronts() == std::vector<std::string>{"one.qc", "two.qc"}; }))
        << fronts()[0] << ", " << fronts()[1];
    EXPECT_EQ(main.Documents().ActivePath(), files[1].string());
}

}  // namespace

namespace {

// The window's caption names the editor that Ctrl+Tab brings to the front as it comes, not a
// moment later: at each step, once the editor is active, the caption names it.
TEST_F(TabGroups, TheCaptionNamesTheEditorCtrlTabBringsToTheFront) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    main.Raise();
    main.Documents().ActiveEditor()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == main.Documents().ActiveEditor(); }));
    const auto captionNames = [&](const fs::path& file) {
        return main.GetTitle().EndsWith(" - [" + file.filename().string() + "]");
    };
    ASSERT_TRUE(guitest::WaitFor([&] { return captionNames(files[2]); })) << main.GetTitle();
    // Ctrl+Tab, Ctrl held down through the walk and let go after it, then again; each step
    // lands on another editor.
    wxUIActionSimulator sim;
    for (int round = 0; round < 3; ++round) {
        sim.KeyDown(WXK_CONTROL);
        for (int step = 0; step < 2; ++step) {
            const std::string before = main.Documents().ActivePath();
            sim.Char(WXK_TAB, wxMOD_CONTROL);
            ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() != before; }));
            EXPECT_TRUE(captionNames(main.Documents().ActivePath())) << main.GetTitle() << " at " << main.Documents().ActivePath();
        }
        sim.KeyUp(WXK_CONTROL);
        guitest::Pump();
    }
}

}  // namespace

namespace {

// A file deleted on disk while the project was closed takes nothing else with it: each group
// whose front file is still there shows it in front again, a group whose front file is gone shows
// its neighbour, and with the active file gone the first group's front editor is active.
TEST_F(TabGroups, AFileGoneBeforeTheProjectReopensLeavesTheOtherFrontEditorsInFront) {
    struct Case {
        const char* name;
        const char* project;
        bool moveTwo;  // "two.qc" into the second group as well, behind "three.qc"
        std::vector<int> clicked;  // the tabs clicked in turn before the close; the last is active
        int gone;
        std::vector<std::vector<std::string>> groups;
        std::vector<std::string> fronts;
        int active;
    };
    const std::vector<Case> cases{
        {"the active editor alone in its group", "Alone", false, {0, 2}, 2, {{"one.qc", "two.qc"}}, {"one.qc"}, 0},
        {"the active editor in front of a group that stays", "Stays", true, {0, 1}, 1, {{"one.qc"}, {"three.qc"}}, {"one.qc", "three.qc"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMainFrame& main = MakeFrame();
        const std::string project = MakeSample(c.project);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
        main.Documents().CloseAll();
        const auto files = OpenThree(main);
        ChooseFromTabMenu(main, PageOf(main, files[2]), 2);
        ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
        if (c.moveTwo) {
            ChooseFromTabMenu(main, PageOf(main, files[1]), 2);
            ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2 && GroupNames(main)[1].size() == 2; }));
        }
        for (const int clicked : c.clicked) {
            main.Raise();
            guitest::Pump();
            ASSERT_NE(HoverTab(main, PageOf(main, files[clicked])), nullptr);
            wxUIActionSimulator sim;
            sim.MouseClick();
            ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[clicked].string(); }));
        }

        ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
        fs::remove(files[c.gone]);
        ASSERT_TRUE(studio->OpenProject(project));
        ASSERT_TRUE(guitest::WaitFor([&] { return main.DocumentBook()->GetPageCount() == 2; }));
        const auto fronts = [&] {
            std::vector<std::string> names;
            for (wxWindow* page : main.EditorArea().FrontPages())
                names.push_back(fs::path(main.Documents().PathOf(page)).filename().string() + (page->IsShown() ? "" : " (hidden)"));
            return names;
        };
        EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main) == c.groups && fronts() == c.fronts; }))
            << testing::PrintToString(GroupNames(main)) << " " << testing::PrintToString(fronts());
        EXPECT_EQ(main.Documents().ActivePath(), files[c.active].string());
        CloseFrame();
    }
}

}  // namespace

namespace {

// Closing and reopening the project with nothing changed in between gives the groups the same
// room each time, to the pixel, and the profile keeps the same share; across or beside.
TEST_F(TabGroups, TheGroupsKeepTheirRoomThroughEachCloseAndReopen) {
    for (const auto orientation : {GroupOrientation::Vertical, GroupOrientation::Horizontal}) {
        SCOPED_TRACE(orientation == GroupOrientation::Horizontal ? "horizontal" : "vertical");
        CMainFrame& main = MakeFrame();
        main.Maximize();
        const std::string project = MakeSample(orientation == GroupOrientation::Horizontal ? "Across" : "Beside");
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
        main.Documents().CloseAll();
        const auto files = OpenThree(main);
        ChooseFromTabMenu(main, PageOf(main, files[2]), orientation == GroupOrientation::Horizontal ? 1 : 2);
        ASSERT_TRUE(guitest::WaitFor([&] { return main.EditorArea().Groups().size() == 2; }));
        ASSERT_EQ(main.EditorArea().Orientation(), orientation);
        // The room each group's editor has along the split.
        const auto extents = [&] {
            std::vector<int> sizes;
            for (wxWindow* page : main.EditorArea().FrontPages())
                sizes.push_back(orientation == GroupOrientation::Vertical ? page->GetSize().x : page->GetSize().y);
            return sizes;
        };
        guitest::Pump();
        const std::vector<int> first = extents();
        ASSERT_EQ(first.size(), 2u);
        int savedShare = -1;
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
            const int share = GetProfile().ReadInt(kTabGroupsSection, "Group1Share", -1);
            if (round == 0) savedShare = share;
            EXPECT_EQ(share, savedShare);
            ASSERT_TRUE(studio->OpenProject(project));
            ASSERT_TRUE(guitest::WaitFor([&] { return main.EditorArea().Groups().size() == 2; }));
            ASSERT_TRUE(guitest::WaitFor([&] { return extents() == first; }))
                << testing::PrintToString(extents()) << " after " << testing::PrintToString(first);
        }
        ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
        CloseFrame();
    }
}

}  // namespace
