/*
 * Drives the editor by key presses, Find dialog events and command numbers, and checks the balloon
 * that shows a compile error. Each test opens a small file through documents, then looks at the
 * selection, line, text or balloon of the active editor. State carries over from step to step:
 * each search starts from the selection the last one left, so the order of the calls matters.
 */
#include <gtest/gtest.h>
#include <wx/fdrepdlg.h>

#include "editor_fixture.h"
#include "kovra/workbench/editor/view_commands.h"

namespace viewcmd = workbench::viewcmd;

namespace {

// Plays the user's part in the Find dialog. The event is processed before the call returns, so the
// caller can check the selection straight away.
void AnswerFindDialog(wxFindReplaceDialog& dialog, wxEventType type, const std::string& text, int flags) {
    wxFindDialogEvent event(type, dialog.GetId());
    event.SetEventObject(&dialog);
    event.SetFindString(wxString::FromUTF8(text));
    event.SetFlags(flags);
    dialog.ProcessWindowEvent(event);
}

}  // namespace

TEST_F(EditorTest, FindNextBeforeAnySearchAsksInTheFindDialogWhoseChoicesF3ThenRepeats) {
    ASSERT_TRUE(documents->Open(Write("s.qc", "alpha Beta beta\nbeta betamax\n")));
    auto selected = [&] { return std::make_pair(Active().GetSelectionStart(), Active().GetSelectionEnd()); };
    Active().GotoPos(3);
    PressKey(WXK_F3, false);
    wxFindReplaceDialog* dialog = Active().FindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetData()->GetFindString(), "alpha");  // the word at the caret

    // Case and whole words count: "Beta" and "betamax" are passed over, going round the end.
    AnswerFindDialog(*dialog, wxEVT_FIND, "beta", wxFR_DOWN | wxFR_MATCHCASE | wxFR_WHOLEWORD);
    // Offsets count from the start of the file, line feed included: "Beta" is 6 to 10, the first
    // "beta" 11 to 15, the second 16 to 20, and "betamax" starts at 21.
    EXPECT_EQ(selected(), std::make_pair(11, 15));
    PressKey(WXK_F3, false);
    EXPECT_EQ(selected(), std::make_pair(16, 20));
    PressKey(WXK_F3, false);
    EXPECT_EQ(selected(), std::make_pair(11, 15));
    PressKey(WXK_F3, false, true);  // Shift+F3 goes back, round the start
    EXPECT_EQ(selected(), std::make_pair(16, 20));
    AnswerFindDialog(*dialog, wxEVT_FIND_NEXT, "beta", 0);  // upwards, any case
    EXPECT_EQ(selected(), std::make_pair(11, 15));
    AnswerFindDialog(*dialog, wxEVT_FIND_NEXT, "beta", 0);
    EXPECT_EQ(selected(), std::make_pair(6, 10));
    // Closing makes the editor forget the dialog but not its choices: the flags of 0 from the last
    // search still govern F3 below.
    AnswerFindDialog(*dialog, wxEVT_FIND_CLOSE, "beta", 0);
    EXPECT_EQ(Active().FindDialog(), nullptr);

    // Find Current Word matches the selected text as it is, inside words too; F3 then repeats
    // that text with the choices of the last Find dialog (any case, not whole words).
    Active().SetSelection(11, 14);
    // With true as second argument the key is pressed with Ctrl. The selected "bet" at 11 to 14 is
    // found next at 16 to 19, then by F3 at 21 to 24 inside "betamax".
    PressKey(WXK_F3, true);
    EXPECT_EQ(selected(), std::make_pair(16, 19));
    PressKey(WXK_F3, false);
    EXPECT_EQ(selected(), std::make_pair(21, 24));
    PressKey(WXK_F3, false);
    EXPECT_EQ(selected(), std::make_pair(6, 9));  // "Bet", since case does not count now
}

TEST_F(EditorTest, TheContextMenusCommandsRunInTheEditorAndFollowItsState) {
    ASSERT_TRUE(documents->Open(Write("c.qc", "int a;\nint b;\n")));
    // A freshly opened file has nothing to undo and no selection, so Undo, Copy and Cut are off,
    // while listing symbols needs neither.
    EXPECT_FALSE(Active().IsViewCommandEnabled(viewcmd::kUndo));
    EXPECT_FALSE(Active().IsViewCommandEnabled(viewcmd::kCopy));
    EXPECT_FALSE(Active().IsViewCommandEnabled(viewcmd::kCut));
    EXPECT_TRUE(Active().IsViewCommandEnabled(viewcmd::kListSymbols));

    EXPECT_TRUE(Active().RunViewCommand(viewcmd::kSelectAll));
    EXPECT_TRUE(Active().IsViewCommandEnabled(viewcmd::kCopy));
    // Moving the caret also drops the selection of the whole text, so the "x" added later is
    // inserted and does not replace everything. Lines count from 0 here.
    Active().GotoLine(1);
    EXPECT_TRUE(Active().RunViewCommand(viewcmd::kToggleBookmark));
    Active().GotoLine(0);
    EXPECT_TRUE(Active().RunViewCommand(viewcmd::kNextBookmark));
    EXPECT_EQ(Active().GetCurrentLine(), 1);
    Active().AddText("x");
    EXPECT_TRUE(Active().IsViewCommandEnabled(viewcmd::kUndo));
    EXPECT_TRUE(Active().RunViewCommand(viewcmd::kUndo));
    EXPECT_EQ(Active().Utf8Text(), "int a;\nint b;\n");
    EXPECT_TRUE(Active().RunViewCommand(viewcmd::kRedo));
    EXPECT_EQ(Active().Utf8Text(), "int a;\nxint b;\n");
    ui.line = 2;
    EXPECT_TRUE(Active().RunViewCommand(viewcmd::kGotoLine));
    EXPECT_EQ(Active().GetCurrentLine(), 1);
    EXPECT_FALSE(Active().RunViewCommand(4242));

    // Every entry of the menu is one of the editor's commands.
    for (const viewcmd::MenuEntry& entry : viewcmd::ContextMenu()) {
        // These entries are passed over: 0 is no command to run, the find commands can open a
        // dialog, and Paste depends on what the clipboard holds.
        if (entry.command == 0 || entry.command == viewcmd::kFind || entry.command == viewcmd::kFindNext ||
            entry.command == viewcmd::kPaste)
            continue;
        EXPECT_TRUE(Active().RunViewCommand(entry.command)) << entry.text;
    }
}

TEST_F(EditorTest, TheCompileErrorBalloonStandsAtTheErrorAndClosesByItselfOrOnEscape) {
    const std::string path = Write("e.qc", "int a;\nint b = $;\n");
    ASSERT_TRUE(documents->Open(path));
    Active().SetFocus();
    ASSERT_TRUE(documents->ShowCompileError(path, 2, 9, "e.qc(2 ): bad"));
    EXPECT_EQ(Active().GetCurrentLine(), 1);
    EXPECT_EQ(Active().BalloonText(), "Compile Error\ne.qc(2 ): bad");
    // A short text stays up for 2.5 seconds.
    EXPECT_TRUE(guitest::WaitFor([&] { return Active().BalloonText().empty(); }, std::chrono::seconds(10)));

    // Escape follows at once, well before the balloon's own time is up, so it is the key that
    // closes it.
    ASSERT_TRUE(documents->ShowCompileError(path, 1, 1, "e.qc(1 ): bad"));
    EXPECT_FALSE(Active().BalloonText().empty());
    PressKey(WXK_ESCAPE, false);
    EXPECT_TRUE(Active().BalloonText().empty());
    // The file exists on disk, but no editor has it open, so the error is not shown and the call
    // returns false.
    EXPECT_FALSE(documents->ShowCompileError(Write("other.qc", "x\n"), 1, 1, "not open"));
}
