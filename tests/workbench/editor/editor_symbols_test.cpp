// Colouring, folding, completion, tips and the jump to a definition in real editor controls.
#include <cstring>

#include <wx/uiaction.h>

#include "editor_fixture.h"
#include "kovra/workbench/options/options_observers.h"
#include "sample_project.h"

using namespace workbench;

namespace {

const char* const kSource =
    "struct Form {\n"
    "  int width;\n"
    "  void show();\n"
    "};\n"
    "Form form;\n"
    "int printf(string s) { return 0; }\n"
    "int f(int a) { return a; }\n"
    "int g(int b) { return b; }\n"
    "void h() {\n"
    "  \n"
    "}\n";

}  // namespace

TEST_F(EditorTest, ATextFileHasNoColouringOrFoldingAndASourceFileHasBoth) {
    ASSERT_TRUE(documents->Open(Write("notes.txt", "void f() {\n}\n")));
    EXPECT_FALSE(Active().IsLanguage());
    EXPECT_EQ(Active().GetLexer(), wxSTC_LEX_NULL);
    EXPECT_EQ(Active().GetMarginWidth(2), 0);
    EXPECT_EQ(Active().GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG, 0);
    Type("(");
    EXPECT_FALSE(Active().CallTipActive());

    ASSERT_TRUE(documents->Open(Write("code.QC", "/* Drawing */\nvoid f() {\n  x;\n}\n")));
    EXPECT_TRUE(Active().IsLanguage());
    EXPECT_EQ(Active().GetLexer(), wxSTC_LEX_CPP);
    EXPECT_EQ(Active().GetMarginWidth(2), 14);
    EXPECT_NE(Active().GetFoldLevel(1) & wxSTC_FOLDLEVELHEADERFLAG, 0);
    EXPECT_EQ(Active().FoldText(1), "...");
    Active().Colourise(0, -1);  // as painting does
    EXPECT_EQ(Active().GetStyleAt(0), wxSTC_C_COMMENT);
    EXPECT_EQ(Active().GetStyleAt(14), wxSTC_C_WORD);
    // Folding follows an edit.
    Active().GotoPos(Active().GetLength());
    Active().AddTextRaw("void g() {\n}\n", -1);
    EXPECT_TRUE(guitest::WaitFor([&] { return (Active().GetFoldLevel(4) & wxSTC_FOLDLEVELHEADERFLAG) != 0; }));
}

TEST_F(EditorTest, CtrlSpaceAfterAMemberDotListsTheMembers) {
    ASSERT_TRUE(documents->Open(Write("c.qc", kSource)));
    CaretAfter("void h() {\n  ");
    Active().AddTextRaw("form.", 5);
    PressKey(WXK_SPACE, true);
    EXPECT_TRUE(Active().AutoCompActive());
    std::vector<std::string> names;
    for (const auto& entry : Active().LastCompletion()) names.push_back(entry.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "width"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "show"), names.end());

    // The selected entry's description stands beside the list and follows the selection.
    const auto& entries = Active().LastCompletion();
    const auto show = std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.name == "show"; });
    ASSERT_FALSE(show->tip.empty());
    EXPECT_EQ(Active().EntryTipText(), entries.front().tip);
    Active().AutoCompSelect("show");
    EXPECT_TRUE(guitest::WaitFor([&] { return Active().EntryTipText() == show->tip; })) << Active().EntryTipText();
    Active().AutoCompCancel();
    EXPECT_TRUE(guitest::WaitFor([&] { return Active().EntryTipText().empty(); }));
}

TEST_F(EditorTest, ATypedDotOpensTheMemberListAndAcceptsNothingYet) {
    ASSERT_TRUE(documents->Open(Write("d.qc", kSource)));
    CaretAfter("void h() {\n  ");
    Active().AddTextRaw("form", 4);
    Active().SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return Active().HasFocus(); }));
    // Typed as a person types it, through the control's own key handling: "." is also one of
    // the characters that accept an entry of an open list.
    wxUIActionSimulator().Char('.');
    ASSERT_TRUE(guitest::WaitFor([&] { return Active().AutoCompActive(); }));
    EXPECT_EQ(Active().GetLine(Active().GetCurrentLine()), "  form.\n");
    Active().AutoCompCancel();
}

TEST_F(EditorTest, AUniquePrefixCompletesInPlace) {
    ASSERT_TRUE(documents->Open(Write("u.qc", kSource)));
    CaretAfter("void h() {\n  ");
    Active().AddTextRaw("form.wi", 7);
    PressKey(WXK_SPACE, true);
    EXPECT_FALSE(Active().AutoCompActive());
    EXPECT_NE(Active().Utf8Text().find("  form.width\n"), std::string::npos);
    // Ctrl+Space on an empty line opens the full list.
    Active().AddTextRaw(";\n  ", 4);
    PressKey(WXK_SPACE, true);
    EXPECT_TRUE(Active().AutoCompActive());
    Active().AutoCompCancel();
}

TEST_F(EditorTest, NestedCallsShowTheInnerTipThenTheOuterOne) {
    ASSERT_TRUE(documents->Open(Write("t.qc", kSource)));
    CaretAfter("void h() {\n  ");
    Type("f(g(");
    ASSERT_TRUE(Active().ParameterTipVisible());
    EXPECT_NE(Active().ParameterTipText().find("g("), std::string::npos) << Active().ParameterTipText();
    EXPECT_EQ(Active().TipNesting(), 2);
    Type(")");
    ASSERT_TRUE(Active().ParameterTipVisible());
    EXPECT_NE(Active().ParameterTipText().find("f("), std::string::npos) << Active().ParameterTipText();
    Type(")");
    EXPECT_FALSE(Active().ParameterTipVisible());
    EXPECT_EQ(Active().TipNesting(), 0);
    // Completion and tips at the very end of the text read nothing past it.
    Active().DocumentEnd();
    PressKey(WXK_SPACE, true, true);
    PressKey(WXK_SPACE, true);
    Active().AutoCompCancel();
}

TEST_F(EditorTest, FindDefinitionOfAFormNameShowsTheFormInTheDesigner) {
    const auto projectPath = tmp.Path() / "p" / "sample.qen";
    std::filesystem::create_directories(projectPath.parent_path());
    WriteRecord(projectPath, SampleRecord());
    Write("p/sample.qc", "void start() {\n  mainForm.show();\n}\n");
    Write("p/mainForm.qc", "handler mainForm.onopen() {\n}\n");
    Write("p/gadget.qc", "");
    ASSERT_TRUE(studio->OpenProject(projectPath.string()));
    studio->RefreshSymbols();
    ASSERT_TRUE(documents->Open((tmp.Path() / "p" / "sample.qc").string()));
    CaretAfter("mainFo");
    frameLink.commands.clear();
    designer.shown.clear();
    PressKey('\'', true);
    EXPECT_NE(std::find(frameLink.commands.begin(), frameLink.commands.end(), 35038), frameLink.commands.end());
    int formId = 0;
    ASSERT_TRUE(studio->FindResourceIdByName("mainForm", formId));
    EXPECT_NE(std::find(designer.shown.begin(), designer.shown.end(), formId), designer.shown.end());

    // A name that has no definition only says so.
    CaretAfter("mainForm.show();");
    Active().AddTextRaw("\n  nowhere", 10);
    PressKey('\'', true);
    ASSERT_FALSE(ui.status.empty());
    EXPECT_EQ(ui.status.back(), "Definition not found");
}

TEST_F(EditorTest, FoldingAfterEachEditEqualsFoldingTheWholeTextAgain) {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "/* unit " + std::to_string(i) + " */\nint f" + std::to_string(i) + "() {\n  if (x) {\n    s = \"{\";\n  }\n}\n";
    ASSERT_TRUE(documents->Open(Write("fold.qc", text)));
    auto& edited = Active();
    ASSERT_TRUE(documents->Open(Write("fresh.qc", "")));
    auto& fresh = Active();
    struct Edit {
        const char* after;  // the edit happens after the first occurrence of this text
        const char* insert;
        int remove;
    } edits[] = {
        {"int f3() {", "\n  while (y) {", 0}, {"int f3() {\n  while (y) {", "\n  }", 0},
        {"int f7() ", "", 1},                 {"int f7() ", "{", 0},
        {"/* unit 9 */\n", "#if DEBUG\n", 0}, {"int f9() {\n  if (x) {\n    s = \"{\";\n  }\n}\n", "#endif\n", 0},
        {"int f12() {\n", "\n\n\n", 0},        {"int f15() {\n  if (x) {\n", "", 20},
        {"int f20() {", "{", 0},              {"int f21()", " /* open", 0},
    };
    for (const Edit& e : edits) {
        const std::string now = edited.Utf8Text();
        const size_t at = now.find(e.after);
        ASSERT_NE(at, std::string::npos) << e.after;
        const int position = static_cast<int>(at + std::strlen(e.after));
        if (e.remove > 0) {
            edited.DeleteRange(position, e.remove);
        } else {
            edited.InsertText(position, wxString::FromUTF8(e.insert));
        }
        edited.Refold();
        fresh.LoadText(edited.Utf8Text());
        fresh.Refold();
        ASSERT_EQ(edited.GetLineCount(), fresh.GetLineCount());
        for (int line = 0; line < fresh.GetLineCount(); ++line)
            ASSERT_EQ(edited.GetFoldLevel(line), fresh.GetFoldLevel(line)) << "line " << line << " after " << e.after;
    }
}

// On a long text the edit's own pass folds the lines down to the window's end at once and leaves
// the lines below for idle time; edits come while lines still wait. The window is right after
// each edit, and every line once the waiting ones are done.
TEST_F(EditorTest, FoldingTheWindowFirstAndTheRestLaterEqualsFoldingTheWholeTextAgain) {
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "/* unit " + std::to_string(i) + " */\nint f" + std::to_string(i) + "() {\n  if (x) {\n    s = \"{\";\n  }\n}\n";
    ASSERT_TRUE(documents->Open(Write("long.qc", text)));
    auto& edited = Active();
    ASSERT_TRUE(documents->Open(Write("fresh.qc", "")));
    auto& fresh = Active();
    const auto sameLevels = [&](int first, int last, const std::string& after) {
        fresh.LoadText(edited.Utf8Text());
        fresh.Refold();
        ASSERT_EQ(edited.GetLineCount(), fresh.GetLineCount());
        for (int line = std::max(0, first); line <= std::min(last, fresh.GetLineCount() - 1); ++line)
            ASSERT_EQ(edited.GetFoldLevel(line), fresh.GetFoldLevel(line)) << "line " << line << " after " << after;
    };
    struct Edit {
        const char* after;  // the edit happens after the first occurrence of this text
        const char* insert;
        int remove;
    } edits[] = {
        {"int f700() {", "{", 0},                       // an unclosed brace mid-text
        {"int f705() {", "\n  /* open", 0},            // an unclosed comment below it
        {"int f3() {", "\n  while (y) {", 0},          // far above, while lines below still wait
        {"int f700() {", "", 1},                        // the unclosed brace goes again
        {"/* unit 710 */\n", "#if DEBUG\n", 0},
        {"int f705() {\n  /* open", " */", 0},        // the comment is closed
        {"int f900() {\n", "", 60},                     // lines deleted across blocks
        {"int f1400() ", "{\n{\n", 0},
    };
    for (const Edit& e : edits) {
        const std::string now = edited.Utf8Text();
        const size_t at = now.find(e.after);
        ASSERT_NE(at, std::string::npos) << e.after;
        const int position = static_cast<int>(at + std::strlen(e.after));
        if (e.remove > 0) {
            edited.DeleteRange(position, e.remove);
        } else {
            edited.InsertText(position, wxString::FromUTF8(e.insert));
        }
        edited.GotoPos(position);
        edited.EnsureCaretVisible();
        wxTheApp->ProcessPendingEvents();  // the edit's own pass, without idle time
        const int first = edited.GetFirstVisibleLine();
        sameLevels(first, first + edited.LinesOnScreen(), e.after);
    }
    edited.Refold();
    sameLevels(0, edited.GetLineCount() - 1, "all edits");
}

// With every block collapsed, an unclosed "{" typed in the middle starts a block that is open,
// and every block collapsed before stays collapsed with its lines hidden, though all of them are
// now one level deeper. A collapsed block whose "{" is taken away is no block any more: the lines
// it hid are shown, since nothing could open them again.
TEST_F(EditorTest, TypingInACollapsedTextKeepsTheCollapsedBlocksAndOpensTheNewOne) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "/* unit " + std::to_string(i) + " */\nint f" + std::to_string(i) + "() {\n  if (x) {\n    y();\n  }\n}\n";
    ASSERT_TRUE(documents->Open(Write("collapsed.qc", text)));
    auto& ctrl = Active();
    const auto lineOf = [&](const std::string& marker) {
        const size_t at = ctrl.Utf8Text().find(marker);
        return at == std::string::npos ? -1 : ctrl.LineFromPosition(static_cast<int>(at));
    };
    const auto catchUp = [&] {
        wxTheApp->ProcessPendingEvents();  // the edit's own pass
        ctrl.Refold();                     // and idle time's
    };
    const auto isHeader = [&](int line) { return (ctrl.GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG) != 0; };
    PressKey('T', true, true);  // Toggle All Outlining: every block collapsed
    for (const int i : {0, 20, 39}) {
        const int header = lineOf("int f" + std::to_string(i) + "()");
        ASSERT_TRUE(isHeader(header));
        ASSERT_FALSE(ctrl.GetFoldExpanded(header));
        ASSERT_FALSE(ctrl.GetLineVisible(header + 1));
    }

    CaretAfter("/* unit 20 */");
    Type("{");
    catchUp();
    const int opened = lineOf("/* unit 20 */{");
    EXPECT_TRUE(isHeader(opened));
    EXPECT_TRUE(ctrl.GetFoldExpanded(opened));
    for (const int i : {0, 19, 20, 21, 39}) {
        const int header = lineOf("int f" + std::to_string(i) + "()");
        EXPECT_TRUE(isHeader(header)) << i;
        EXPECT_FALSE(ctrl.GetFoldExpanded(header)) << i;
        EXPECT_TRUE(ctrl.GetLineVisible(header)) << i;
        for (int inside = header + 1; inside <= header + 4; ++inside) EXPECT_FALSE(ctrl.GetLineVisible(inside)) << i;
    }
    const int deeper = (ctrl.GetFoldLevel(lineOf("int f21()")) & wxSTC_FOLDLEVELNUMBERMASK) - wxSTC_FOLDLEVELBASE;
    EXPECT_EQ(deeper, 1);

    // The "{" of collapsed f30 goes: its lines show; the "if" block inside stays collapsed.
    CaretAfter("int f30() {");
    ctrl.DeleteBack();
    catchUp();
    const int f30 = lineOf("int f30()");
    EXPECT_FALSE(isHeader(f30));
    EXPECT_TRUE(ctrl.GetLineVisible(f30 + 1));
    EXPECT_TRUE(isHeader(f30 + 1));
    EXPECT_FALSE(ctrl.GetFoldExpanded(f30 + 1));
    EXPECT_FALSE(ctrl.GetLineVisible(f30 + 2));
    EXPECT_TRUE(ctrl.GetLineVisible(f30 + 4));

    auto& edited = ctrl;
    ASSERT_TRUE(documents->Open(Write("fresh.qc", edited.Utf8Text())));
    auto& fresh = Active();
    fresh.Refold();
    for (int line = 0; line < fresh.GetLineCount(); ++line)
        ASSERT_EQ(edited.GetFoldLevel(line), fresh.GetFoldLevel(line)) << "line " << line;
}

TEST_F(EditorTest, DeclarationTipsOnDwellAppearInSourceFilesOnly) {
    const auto dwell = [&](wxEventType type, const std::string& marker) {
        const std::string text = Active().Utf8Text();
        wxStyledTextEvent event(type, Active().GetId());
        event.SetPosition(static_cast<int>(text.find(marker)) + 1);
        event.SetEventObject(&Active());
        Active().ProcessWindowEvent(event);
    };
    ASSERT_TRUE(documents->Open(Write("d.qc", kSource)));
    dwell(wxEVT_STC_DWELLSTART, "printf(");
    ASSERT_TRUE(Active().CallTipActive());
    dwell(wxEVT_STC_DWELLEND, "printf(");
    EXPECT_FALSE(Active().CallTipActive());

    ASSERT_TRUE(documents->Open(Write("d.qen", kSource)));
    EXPECT_TRUE(Active().IsLanguage());
    dwell(wxEVT_STC_DWELLSTART, "printf(");
    EXPECT_FALSE(Active().CallTipActive());
    // Escape hides a parameter tip.
    CaretAfter("void h() {\n  ");
    Type("f(");
    ASSERT_TRUE(Active().ParameterTipVisible());
    PressKey(WXK_ESCAPE, false);
    EXPECT_FALSE(Active().ParameterTipVisible());
}

// Outlining switched off in the options while blocks are collapsed, nested ones among them:
// the margin that could open them goes, so every line they hid is shown again; switched back
// on, the blocks come back open.
TEST_F(EditorTest, OutliningSwitchedOffShowsEveryLineTheCollapsedBlocksHid) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "int f" + std::to_string(i) + "() {\n  if (x) {\n    y();\n  }\n}\n/* a\n b */\n";
    ASSERT_TRUE(documents->Open(Write("outlined.qc", text)));
    auto& ctrl = Active();
    ctrl.Refold();
    PressKey('T', true, true);  // Toggle All Outlining: every block collapsed
    ASSERT_FALSE(ctrl.GetLineVisible(1));
    CaretAfter("int f10() {");
    PressKey('T', true);  // f10 open, its "if" block still collapsed inside
    ASSERT_TRUE(ctrl.GetLineVisible(ctrl.GetCurrentLine() + 1));
    ASSERT_FALSE(ctrl.GetLineVisible(ctrl.GetCurrentLine() + 2));

    const auto hidden = [&] {
        std::vector<int> lines;
        for (int line = 0; line < ctrl.GetLineCount(); ++line)
            if (!ctrl.GetLineVisible(line)) lines.push_back(line);
        return lines;
    };
    studio->GetOptions()->SetBool(kOptOutline, false);
    workbench::ApplyEditorOptions(*studio->GetOptions());
    EXPECT_EQ(ctrl.GetMarginWidth(2), 0);
    EXPECT_EQ(hidden(), std::vector<int>{});
    for (int line = 0; line < ctrl.GetLineCount(); ++line)
        ASSERT_EQ(ctrl.GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG, 0) << line;

    studio->GetOptions()->SetBool(kOptOutline, true);
    workbench::ApplyEditorOptions(*studio->GetOptions());
    ctrl.Refold();
    EXPECT_EQ(hidden(), std::vector<int>{});
    EXPECT_NE(ctrl.GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG, 0);
    EXPECT_TRUE(ctrl.GetFoldExpanded(0));
}
