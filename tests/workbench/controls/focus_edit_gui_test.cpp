// The filtering edit field in a real window: typed, pasted, middle-clicked and dropped text all
// pass its character rule, while key combinations with Alt or Ctrl reach the window's menus.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <vector>

#include "kovra/workbench/controls/focus_edit_ctrl.h"
#include "tests/gui_support/gui_test.h"

namespace {

// The simulator sends its keys to whatever window has the focus, so each test starts only once the
// frame is active and the edit has the focus. A failed ASSERT in SetUp keeps the test's body from
// running.
class FocusEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "edit", wxPoint(50, 50), wxSize(300, 120));
        edit = new CFocusEditCtrl(frame, wxID_ANY);
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
        edit->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return edit->HasFocus(); }));
    }
    // The edit is a child of the frame and is destroyed with it. A frame's deletion is put off to
    // the event loop, so events are pumped afterwards.
    void TearDown() override {
        frame->Destroy();
        guitest::Pump();
    }
    // The locker holds the clipboard open until the function returns, and the clipboard takes
    // ownership of the data object. The choice of primary selection is a state of the shared
    // clipboard object, so it is set back for later users.
    static void PutOnClipboard(const wxString& text, bool primary) {
        wxClipboardLocker lock;
        wxTheClipboard->UsePrimarySelection(primary);
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->UsePrimarySelection(false);
    }

    wxFrame* frame = nullptr;
    CFocusEditCtrl* edit = nullptr;
};

// Simulated keys arrive through the event loop, so the value is waited for, not read at once.
// "a1b2" leaves "12", and Backspace then takes off the 2.
TEST_F(FocusEditTest, DigitsOnlyDropsTypedLettersButKeepsBackspace) {
    edit->SetAllowedChars(wxString("0123456789"));
    wxUIActionSimulator sim;
    sim.Text("a1b2");
    ASSERT_TRUE(guitest::WaitFor([&] { return edit->GetValue() == "12"; })) << edit->GetValue();
    sim.Char(WXK_BACK);
    EXPECT_TRUE(guitest::WaitFor([&] { return edit->GetValue() == "1"; })) << edit->GetValue();
}

// With only digits allowed, Alt and Ctrl combinations still reach the window: Alt with a menu's
// letter opens it, Alt+D and Ctrl+M run their entries; nothing is typed.
TEST_F(FocusEditTest, AltAndCtrlCombinationsReachTheMenusAndAccelerators) {
    constexpr int kLayout = 101, kMagnify = 102;
    auto* edits = new wxMenu;
    edits->Append(wxID_UNDO, "&Undo");
    auto* views = new wxMenu;
    views->Append(kLayout, "Default Layout\tAlt+D");
    views->Append(kMagnify, "Magnify Mode\tCtrl+M");
    auto* bar = new wxMenuBar;
    bar->Append(edits, "&Edit");
    bar->Append(views, "&View");
    frame->SetMenuBar(bar);
    std::vector<int> ran;
    frame->Bind(wxEVT_MENU, [&ran](wxCommandEvent& event) { ran.push_back(event.GetId()); });
    wxMenu* opened = nullptr;
    frame->Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent& event) {
        // Skipping lets the toolkit's own handling of the opened menu go on.
        event.Skip();
        opened = event.GetMenu();
    });
    edit->SetAllowedChars(wxString("0123456789"));
    edit->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return edit->HasFocus(); }));

    wxUIActionSimulator sim;
    // A case names either the menu that must open or the command that must run; the 0 beside a
    // menu is not looked at.
    const struct {
        const char* name;
        int key;
        int modifiers;
        wxMenu* opens;
        int runs;
    } cases[] = {{"Alt+E", 'e', wxMOD_ALT, edits, 0},
                 {"Alt+V", 'v', wxMOD_ALT, views, 0},
                 {"Alt+D", 'd', wxMOD_ALT, nullptr, kLayout},
                 {"Ctrl+M", 'm', wxMOD_CONTROL, nullptr, kMagnify}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are cleared, or the result of the case before could satisfy this one.
        opened = nullptr;
        ran.clear();
        sim.Char(c.key, c.modifiers);
        if (c.opens) {
            EXPECT_TRUE(guitest::WaitFor([&] { return opened == c.opens; }));
            // An open menu holds the keyboard, so it is closed before the focus is expected back
            // in the edit.
            sim.Char(WXK_ESCAPE);
        } else {
            // Comparing the whole list also fails if another entry ran or the same one ran twice
            // before the wait ended.
            EXPECT_TRUE(guitest::WaitFor([&] { return ran == std::vector<int>{c.runs}; }));
        }
        EXPECT_TRUE(guitest::WaitFor([&] { return edit->HasFocus(); }));
        guitest::Pump();
        EXPECT_EQ(edit->GetValue(), "");
    }
    // A letter typed alone is still refused.
    sim.Text("d4");
    EXPECT_TRUE(guitest::WaitFor([&] { return edit->GetValue() == "4"; })) << edit->GetValue();
}

// The clipboard keeps the full "x7y8"; only what enters the edit is cut to "78". Once the allowed
// set is removed, the same content is therefore pasted whole.
TEST_F(FocusEditTest, PastedTextIsFilteredWhileUnfilteredEditsTakeItAll) {
    PutOnClipboard("x7y8", false);
    edit->SetAllowedChars(wxString("0123456789"));
    wxUIActionSimulator sim;
    sim.Char('v', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return edit->GetValue() == "78"; })) << edit->GetValue();
    edit->SetAllowedChars(std::nullopt);
    edit->Clear();
    edit->PasteFiltered();
    EXPECT_EQ(edit->GetValue(), "x7y8");
}

TEST_F(FocusEditTest, MiddleClickPastesThePrimarySelectionFiltered) {
    PutOnClipboard("a/b/c", true);
    edit->SetForbiddenChars(wxString("/"));
    wxUIActionSimulator sim;
    // The simulator works in screen coordinates, and the click goes to the window under the
    // pointer, so the pointer is first moved just inside the edit's corner.
    sim.MouseMove(edit->GetScreenRect().GetPosition() + wxPoint(10, 5));
    guitest::Pump();
    sim.MouseClick(wxMOUSE_BTN_MIDDLE);
    ASSERT_TRUE(guitest::WaitFor([&] { return !edit->GetValue().empty(); }));
    EXPECT_EQ(edit->GetValue(), "abc");
}

// Only the first of several files is taken, and its path goes through the filter too:
// "/tmp/one#1.bmp" loses its "#". With file drop disabled, the drop is refused and the edit stays
// empty.
TEST_F(FocusEditTest, DroppedFilesGiveTheFirstPathAndDroppedTextIsFiltered) {
    edit->SetForbiddenChars(wxString("#"));
    wxArrayString files;
    files.Add("/tmp/one#1.bmp");
    files.Add("/tmp/two.bmp");
    files.Add("/tmp/three.bmp");
    EXPECT_TRUE(edit->DropFiles(files));
    EXPECT_EQ(edit->GetValue(), "/tmp/one1.bmp");
    edit->Clear();
    edit->DropText("a#b");
    EXPECT_EQ(edit->GetValue(), "ab");
    edit->EnableFileDrop(false);
    edit->Clear();
    EXPECT_FALSE(edit->DropFiles(files));
    EXPECT_EQ(edit->GetValue(), "");
}

}  // namespace
