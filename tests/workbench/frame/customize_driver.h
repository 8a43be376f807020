// Drives Tools > Customize... and the windows it opens as a developer does: the real menu, the
// mouse on the dialog's buttons, tabs and check boxes, the keys in its lists.
#pragma once

#include <functional>

#include <wx/timer.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

class wxListBox;
class wxNotebook;
class wxString;

namespace workbench {
class CCustomizeDialog;
class CMainFrame;
}  // namespace workbench

namespace customizetest {

// Calls action, from inside whatever modal loop runs then, once a shown window of type T is found.
template <typename T>
class WhenShown {
public:
    explicit WhenShown(std::function<void(T&)> action) : action_(std::move(action)) {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* found = dynamic_cast<T*>(window); found && found->IsShown()) {
                    timer_.Stop();
                    action_(*found);
                    done = true;
                    return;
                }
        });
        timer_.Start(50);
    }
    bool done = false;

private:
    std::function<void(T&)> action_;
    wxTimer timer_;
};

template <typename T>
T* Named(wxWindow& parent, const char* name) {
    auto* window = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &parent));
    EXPECT_NE(window, nullptr) << name;
    return window;
}

// Clicks the middle of the window.
void Click(wxWindow* window);

// Selects the row with that text as a developer does: the list focused, then Home and Down.
void SelectRow(wxListBox* list, const wxString& text);

// Clicks the notebook's tab of that page.
void ShowPage(wxNotebook* book, int page);

// Opens a top menu with its key and chooses an entry by its mnemonic.
void ChooseFromMenu(char menu, char entry);

// Opens Tools > Customize... of the frame, runs script in the dialog once it is on the screen,
// then closes the dialog with its Close button and waits until it is gone.
void InCustomizeDialog(workbench::CMainFrame& frame, const std::function<void(workbench::CCustomizeDialog&)>& script);

}  // namespace customizetest
