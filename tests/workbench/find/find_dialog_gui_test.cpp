#include "kovra/workbench/find/find_in_files_dlg.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "find_tree.h"
#include "kovra/project/profile.h"
#include "tests/gui_support/gui_test.h"

using workbench::CFindInFilesDlg;

namespace {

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

TEST_F(FindDialog, TokensGoWhereTheCaretWasAndOkRemembersTheTexts) {
    auto* dialog = new CFindInFilesDlg(nullptr, profile, "");
    dialog->Show();
    guitest::Pump();
    EXPECT_TRUE(dialog->FolderBox()->GetValue().empty());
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
    dialog->ApplyToken(35047);  // "[^]", caret before "]"
    EXPECT_EQ(dialog->FindBox()->GetValue(), "a[^]b");
    EXPECT_TRUE(dialog->RegularExpressionBox()->GetValue());
    dialog->ApplyToken(35052);
    EXPECT_EQ(dialog->FindBox()->GetValue(), "a[^[0-9]]b");
    dialog->ApplyFolderChoice(tree.Root().string());
    EXPECT_EQ(dialog->FolderBox()->GetValue(), tree.Root().string() + "/");

    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog->FindWindow(wxID_OK));
    dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(profile.ReadString("FindInFiles", "Find0", ""), "a[^[0-9]]b");
    EXPECT_EQ(profile.ReadString("FindInFiles", "Folder0", ""), tree.Root().string() + "/");
    EXPECT_EQ(profile.ReadInt("FindInFiles", "RegularExpressions", 0), 1);
    dialog->Destroy();
}
