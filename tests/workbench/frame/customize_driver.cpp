/*
 * Plays a developer's input with wxUIActionSimulator, so the simulated mouse and keys reach
 * whatever window is there, and the helpers pump events or wait for a result where the next step
 * depends on it. InCustomizeDialog ties them together: a WhenShown timer is armed first, the menu
 * keys open the dialog, and the timer then runs the caller's script from inside the dialog's modal
 * loop.
 */
#include "tests/workbench/frame/customize_driver.h"

#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "kovra/workbench/customize/customize_dialog.h"
#include "kovra/workbench/frame/main_frame.h"
#include "tests/gui_support/gui_test.h"

namespace customizetest {

void Click(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    wxUIActionSimulator sim;
    sim.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(window->GetSize().x / 2, window->GetSize().y / 2));
    guitest::Pump();
    sim.MouseClick();
    guitest::Pump();
}

void SelectRow(wxListBox* list, const wxString& text) {
    ASSERT_NE(list, nullptr);
    const int row = list->FindString(text);
    ASSERT_NE(row, wxNOT_FOUND) << text;
    list->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == list; }));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME);
    // Home puts the selection on row 0, so row 2 takes two Downs.
    for (int i = 0; i < row; ++i) sim.Char(WXK_DOWN);
    EXPECT_TRUE(guitest::WaitFor([&] { return list->GetSelection() == row; })) << text;
}

void ShowPage(wxNotebook* book, int page) {
    ASSERT_NE(book, nullptr);
    // Probes every fourth pixel along the tab strip; a first hit at x = 62 is clicked at x = 68,
    // off the tab's edge.
    for (int x = 2; x < book->GetSize().x; x += 4) {
        long flags = 0;
        if (book->HitTest(wxPoint(x, 10), &flags) == page) {
            wxUIActionSimulator sim;
            sim.MouseMove(book->ClientToScreen(wxPoint(x + 6, 10)));
            guitest::Pump();
            sim.MouseClick();
            EXPECT_TRUE(guitest::WaitFor([&] { return book->GetSelection() == page; }));
            return;
        }
    }
    ADD_FAILURE() << "no tab of page " << page;
}

void ChooseFromMenu(char menu, char entry) {
    wxUIActionSimulator sim;
    sim.Char(menu, wxMOD_ALT);
    guitest::Pump();
    sim.Char(entry);
}

void InCustomizeDialog(workbench::CMainFrame& frame, const std::function<void(workbench::CCustomizeDialog&)>& script) {
    frame.Raise();
    WhenShown<workbench::CCustomizeDialog> run([&](workbench::CCustomizeDialog& dialog) {
        guitest::WaitFor([&] { return dialog.IsShownOnScreen(); });
        guitest::Pump();
        script(dialog);
        Click(dialog.FindWindow(wxID_CLOSE));
    });
    ChooseFromMenu('t', 'c');
    // The flag is set only after the script and the Close click, so this limit covers the whole
    // script.
    ASSERT_TRUE(guitest::WaitFor([&] { return run.done; }, std::chrono::seconds(30)));
    EXPECT_TRUE(guitest::WaitFor([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<workbench::CCustomizeDialog*>(window)) return false;
        return true;
    }));
}

}  // namespace customizetest
