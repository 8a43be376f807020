// The editor's lines in real controls: the Goto Line dialog and the line-number margin.
#include <wx/textctrl.h>

#include <climits>

#include "editor_fixture.h"
#include "kovra/workbench/editor/goto_line_dialog.h"

// Follows a line number from the dialog's text field to the caret, and checks the margin width
// against the text width of the line numbers. Numbers too large for an int are capped at INT_MAX
// instead of refused, and the jump then stops at the last line.
TEST_F(EditorTest, TheGotoLineDialogTakesNumbersBeyondTheLastLineAndSaysWhenTextIsNoNumber) {
    struct Case {
        const char* typed;
        // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give 5 where INT_MAX is expected.
        // The 23-digit number does not fit in 64 bits either.
        std::optional<int> line;  // nothing: refused
    } cases[] = {
        {"12", 12}, {" 7 ", 7}, {"0", 0}, {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"4294967301", INT_MAX}, {"99999999999999999999999", INT_MAX}, {"", std::nullopt}, {"12a", std::nullopt},
        {"-3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        workbench::CGoto dialog(frame);
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1000));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetValue(), "1");
        field->ChangeValue(wxString::FromUTF8(c.typed));
        // The base class makes the method public, and the virtual call still reaches the dialog's
        // own override.
        wxWindow& window = dialog;
        EXPECT_EQ(window.TransferDataFromWindow(), c.line.has_value());
        if (c.line) {
            EXPECT_EQ(dialog.Line(), *c.line);
            EXPECT_EQ(dialog.Problem(), "");
        } else {
            EXPECT_EQ(dialog.Problem(), "Please enter a line number.");
        }
    }
    // The largest number goes to the last line.
    ASSERT_TRUE(documents->Open(Write("long.qc", "1\n2\n3\n4\n5\n6\n7\n8\n9\nten")));
    workbench::CGoto dialog(frame);
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1000))->ChangeValue("4294967301");
    ASSERT_TRUE(static_cast<wxWindow&>(dialog).TransferDataFromWindow());
    ui.line = dialog.Line();
    documents->GoToLine();
    // The text has ten lines and no final newline, so the zero-based current line must be 9.
    EXPECT_EQ(Active().GetCurrentLine(), Active().GetLineCount() - 1);
}

TEST_F(EditorTest, TheLineNumberMarginHoldsTheLongestLineNumber) {
    studio->GetOptions()->SetBool(kOptLineNum, true);
    std::string text;
    // 120000 newlines make 120001 lines, as the empty last line counts too.
    for (int i = 0; i < 120000; ++i) text += "x\n";
    ASSERT_TRUE(documents->Open(Write("big.txt", text)));
    auto& big = Active();
    const int widest = big.TextWidth(wxSTC_STYLE_LINENUMBER, "120001");
    EXPECT_GT(big.GetMarginWidth(0), widest);
    ASSERT_TRUE(documents->Open(Write("small.txt", "a\nb\n")));
    auto& small = Active();
    const int narrow = small.GetMarginWidth(0);
    EXPECT_GT(narrow, small.TextWidth(wxSTC_STYLE_LINENUMBER, "3"));
    EXPECT_LT(narrow, widest);
    // The margin grows with the text and shrinks with it.
    small.DocumentEnd();
    // The text now has 120003 lines, again six digits, so both margins must match.
    small.AddTextRaw(text.c_str(), static_cast<int>(text.size()));
    EXPECT_EQ(small.GetMarginWidth(0), big.GetMarginWidth(0));
    small.ClearAll();
    EXPECT_EQ(small.GetMarginWidth(0), narrow);
}
