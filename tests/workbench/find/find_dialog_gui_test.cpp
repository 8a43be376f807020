#include "kovra/workbench/find/find_in_files_dlg.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

#include <functional>

#include "find_tree.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "tests/gui_support/gui_test.h"

using workbench::CFindInFilesDlg;

namespace {

// Opens the menu of the button from the keyboard, chooses the entry at place and waits until
// done() holds; the texts the menu showed.
std::vector<std::string> ChooseFromMenu(CFindInFilesDlg& dialog, wxButton* button, int place,
                                        const std::function<bool()>& done) {
    guitest::PopupChooser chooser(dialog, place);
    button->SetFocus();
    guitest::Pump();
    wxUIActionSimulator().Char(WXK_SPACE);
    EXPECT_TRUE(guitest::WaitFor(done)) << "entry " << place;
    EXPECT_TRUE(chooser.Opened());
    return chooser.Shown();
}

class FindDialog : public ::testing::Test {
protected:
    FindTree tree;
    Profile profile{tree.Root() / "profile.ini"};
};

}  // namespace

TEST_F(FindDialog, OpensWithTheRememberedTextsAndTheProjectFolder) {
    profile.WriteString("FindInFiles", "Find0", "zeta");
    profile.WriteString("FindInFiles", "Find1", "alpha");
    profile.WriteInt("FindInFiles", "MatchCase", 1);
    auto* dialog = new CFindInFilesDlg(nullptr, profile, "/projects/demo/");
    dialog->Show();
    guitest::Pump();
    EXPECT_EQ(dialog->FindBox()->GetValue(), "zeta");
    EXPECT_EQ(dialog->FindBox()->GetCount(), 2u);
    EXPECT_EQ(dialog->TypesBox()->GetValue(), "*.qc");
    EXPECT_EQ(dialog->FolderBox()->GetValue(), "/projects/demo/");
    const workbench::FindRequest request = dialog->GetRequest();
    EXPECT_EQ(request.flags, workbench::FindRequest::kMatchCase | workbench::FindRequest::kSubFolders);
    dialog->Destroy();
}

TEST_F(FindDialog, TheMenusInsertTokensWhereTheCaretWasSetTheFolderAndOkRemembersTheTexts) {
    auto* dialog = new CFindInFilesDlg(nullptr, profile, tree.Root().string());
    // Keys and clicks follow: they reach the dialog only once the window manager has placed it
    // and made it active, which takes longer on a loaded machine.
    ASSERT_TRUE(guitest::ShowAndActivate(dialog));
    dialog->FindBox()->SetValue("ab");
    dialog->FindBox()->SetFocus();
    guitest::Pump();
    dialog->FindBox()->SetInsertionPoint(1);
    guitest::Pump();
    ASSERT_EQ(dialog->FindBox()->GetInsertionPoint(), 1);
    wxKeyEvent keyUp(wxEVT_KEY_UP);
    keyUp.SetEventObject(dialog->FindBox());
    dialog->FindBox()->GetEventHandler()->ProcessEvent(keyUp);
    EXPECT_FALSE(dialog->RegularExpressionBox()->GetValue());

    // Every entry shows its token as part of its text (GTK shows no key after a tab that it
    // cannot bind, such as "[]").
    const std::vector<std::string> tokenMenu = {
        "Any Character    .",         "Beginning of Line    ^",   "End of Line    $",
        "Character in Range    []",   "Character not in Range    [^]", "0 or More Matches    *",
        "1 or More Matches    +",     "0 or Once    ?",           "Alphabetic Character    [a-bA-B]",
        "Decimal Digit    [0-9]",     "Define a Group    ()"};
    EXPECT_EQ(ChooseFromMenu(*dialog, dialog->TokenButton(), 4, [&] { return dialog->FindBox()->GetValue() == "a[^]b"; }),
              tokenMenu);  // "[^]", caret before "]"
    EXPECT_TRUE(dialog->RegularExpressionBox()->GetValue());
    ChooseFromMenu(*dialog, dialog->TokenButton(), 9, [&] { return dialog->FindBox()->GetValue() == "a[^[0-9]]b"; });
    EXPECT_EQ(dialog->FindBox()->GetValue(), "a[^[0-9]]b");

    dialog->FolderBox()->SetValue("");
    EXPECT_EQ(ChooseFromMenu(*dialog, dialog->FolderButton(), 0,
                             [&] { return dialog->FolderBox()->GetValue() == tree.Root().string() + "/"; }),
              (std::vector<std::string>{"Project Folder", "My Documents Folder", "Browse ..."}));

    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog->FindWindow(wxID_OK));
    dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(profile.ReadString("FindInFiles", "Find0", ""), "a[^[0-9]]b");
    EXPECT_EQ(profile.ReadString("FindInFiles", "Folder0", ""), tree.Root().string() + "/");
    EXPECT_EQ(profile.ReadInt("FindInFiles", "RegularExpressions", 0), 1);
    dialog->Destroy();
}

TEST_F(FindDialog, TheMenuButtonsAreWideEnoughForTheirLabels) {
    auto* dialog = new CFindInFilesDlg(nullptr, profile, "");
    dialog->Show();
    guitest::Pump();
    for (wxButton* button : {dialog->TokenButton(), dialog->FolderButton()}) {
        EXPECT_EQ(button->GetLabel(), ">");
        EXPECT_GE(button->GetSize().x, button->GetBestSize().x);
    }
    dialog->Destroy();
}

TEST_F(FindDialog, AnEmptyFindWhatIsRefusedAndTheDialogStays) {
    profile.WriteString("FindInFiles", "Find0", "keep");
    auto* dialog = new CFindInFilesDlg(nullptr, profile, tree.Root().string());
    // Keys and clicks follow: they reach the dialog only once the window manager has placed it
    // and made it active, which takes longer on a loaded machine.
    ASSERT_TRUE(guitest::ShowAndActivate(dialog));
    dialog->FindBox()->SetValue("");
    controls::ForgetShownInputErrors();
    wxWindow* find = dialog->FindWindow(wxID_OK);
    wxUIActionSimulator sim;
    sim.MouseMove(find->GetScreenRect().GetPosition() + wxPoint(find->GetSize().x / 2, find->GetSize().y / 2));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
    EXPECT_EQ(controls::ShownInputErrors().back().owner, dialog->FindBox());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_NE(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(profile.ReadString("FindInFiles", "Find0", ""), "keep");
    dialog->Destroy();
}
