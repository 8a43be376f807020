// The suite chooses a context menu's entry from the keyboard only once the menu is up. On a busy
// desktop the window manager holds a click on a window back until it has looked at it, while
// keys pass at once: keys sent together with the click reached the window below the menu, and
// the menu then chose another entry or waited for keys that never came.
#include <signal.h>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include "kovra/verification/popup_menu_keys.h"
#include "kovra/verification/synthetic_input.h"
#include "tests/gui_support/gui_test.h"

namespace {

constexpr int kFirstEntry = 100;
constexpr int kEntries = 4;

// Stops this display's window manager while it lives, as one too slow to answer is: a click on
// a window stays held back until it runs again.
class SlowWindowManager {
public:
    SlowWindowManager() {
        const char* pid = std::getenv("KOVRA_WM_PID");
        pid_ = pid != nullptr ? std::atoi(pid) : 0;
        if (pid_ > 0 && kill(pid_, SIGSTOP) != 0) pid_ = 0;
    }
    ~SlowWindowManager() { Resume(); }
    SlowWindowManager(const SlowWindowManager&) = delete;
    SlowWindowManager& operator=(const SlowWindowManager&) = delete;

    bool Stopped() const { return pid_ > 0; }
    void Resume() {
        if (pid_ > 0) kill(pid_, SIGCONT);
        pid_ = 0;
    }

private:
    int pid_ = 0;
};

// A window with a context menu of four entries, that notes the entry chosen and the keys it got.
class MenuWindow {
public:
    MenuWindow() : frame_(new wxFrame(nullptr, wxID_ANY, "context menu")) {
        panel_ = new wxPanel(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
        frame_->SetClientSize(300, 200);
        panel_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { keys_.push_back(event.GetKeyCode()); });
        panel_->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
            wxMenu menu;
            for (int i = 0; i < kEntries; ++i) menu.Append(kFirstEntry + i, wxString::Format("Entry %d", i + 1));
            chosen_ = panel_->GetPopupMenuSelectionFromUser(menu);
        });
    }
    ~MenuWindow() { frame_->Destroy(); }
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    wxFrame* Frame() const { return frame_; }
    wxPanel& Panel() const { return *panel_; }
    int Chosen() const { return chosen_; }
    const std::vector<int>& Keys() const { return keys_; }

private:
    wxFrame* frame_;
    wxPanel* panel_;
    int chosen_ = wxID_NONE;
    std::vector<int> keys_;
};

TEST(PopupMenuKeys, ChoosesTheEntryOfAMenuWhoseClickTheWindowManagerHeldBack) {
    for (const int n : {1, 3, kEntries}) {
        SCOPED_TRACE(n);
        MenuWindow window;
        ASSERT_TRUE(guitest::ShowAndActivate(window.Frame()));
        window.Panel().SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &window.Panel(); }));
        const wxPoint inside = window.Panel().GetScreenRect().GetPosition() + wxPoint(40, 40);
        verification::MoveCursorTo(inside.x, inside.y);
        guitest::Pump();
        {
            const verification::PopupMenuKeys keys(window.Panel(), n);
            SlowWindowManager windowManager;
            ASSERT_TRUE(windowManager.Stopped()) << "needs a window manager (KOVRA_WM=1)";
            verification::SendMouseInput(verification::kRightDown, 0, 0);
            verification::SendMouseInput(verification::kRightUp, 0, 0);
            guitest::Pump();
            windowManager.Resume();
            ASSERT_TRUE(verification::WaitUntil([&keys] { return keys.Opened(); }, 10000));
        }
        EXPECT_EQ(window.Chosen(), kFirstEntry + n - 1);
        EXPECT_TRUE(window.Keys().empty());
    }
}

}  // namespace
