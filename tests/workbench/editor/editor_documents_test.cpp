// The editors over a real notebook: loading and saving by the file's own rules, Save As,
// outside changes, Goto Line and the open editors' services.
#include <filesystem>

#include <wx/uiaction.h>

#include "editor_fixture.h"
#include "gui_support/next_message_box.h"

using namespace workbench;

TEST_F(EditorTest, ACrlfFileWithoutFinalNewlineLoadsWithLineFeedsAndSavesThem) {
    const std::string path = Write("crlf.qc", "int a;\r\nint b;");
    ASSERT_TRUE(documents->Open(path));
    // Loading turns CRLF into LF and adds the missing last line end without marking the text
    // modified, so until the next save the editor and the disk differ.
    EXPECT_EQ(Active().Utf8Text(), "int a;\nint b;\n");
    EXPECT_FALSE(Active().IsModified());
    EXPECT_EQ(documents->ActivePath(), path);
    // With false the file is saved under its present path, with true the call is Save As. The save
    // writes even though nothing was modified, which is how the new line ends reach the disk.
    ASSERT_TRUE(documents->SaveActive(false));
    EXPECT_EQ(Read(path), "int a;\nint b;\n");
    EXPECT_TRUE(ui.asked.empty());
}

TEST_F(EditorTest, AWindows1252FileKeepsItsBytesAndCaretOffsetsCountItsBytes) {
    const std::string bytes = "// caf\xE9 \x80 \x81\nint x;\n";
    const std::string path = Write("old.qc", bytes);
    ASSERT_TRUE(documents->Open(path));
    EXPECT_EQ(Active().Encoding(), TextEncoding::Windows1252);
    // The byte E9 becomes C3 A9 in UTF-8 and 80, the euro sign, becomes E2 82 AC. Windows-1252
    // assigns no character to 81; it is held as U+0081 (C2 81), so that saving can give back the
    // same byte.
    EXPECT_EQ(Active().Utf8Text(), "// caf\xC3\xA9 \xE2\x82\xAC \xC2\x81\nint x;\n");
    ASSERT_TRUE(documents->SaveActive(false));
    EXPECT_EQ(Read(path), bytes);
    // An edit is written back in the same encoding.
    Active().DocumentEnd();
    // The length counts UTF-8 bytes: two slashes, a blank, two bytes for the accented letter and
    // the line feed make 6. In the file the letter takes one byte again.
    Active().AddTextRaw("// \xC3\xA9\n", 6);
    ASSERT_TRUE(documents->SaveActive(false));
    EXPECT_EQ(Read(path), bytes + "// \xE9\n");
}

TEST_F(EditorTest, SaveAsAppendsTheExtensionAndAsksBeforeReplacingAFile) {
    const std::string source = Write("notes.txt", "text\n");
    ASSERT_TRUE(documents->Open(source));
    // The path has no extension, so the file is saved as "a.qc". No such file exists yet, hence no
    // question below.
    ui.savePath = (tmp.Path() / "a").string();
    ASSERT_TRUE(documents->SaveActive(true));
    const std::string saved = (tmp.Path() / "a.qc").string();
    EXPECT_EQ(documents->ActivePath(), saved);
    EXPECT_EQ(Read(saved), "text\n");
    EXPECT_TRUE(ui.asked.empty());

    // A name ending in .txt keeps it; an existing file is only replaced after a Yes.
    const std::string other = Write("b.txt", "other\n");
    ui.savePath = other;
    ui.answers = {studio::kAnswerNo};
    // A No makes the save return false and leaves everything as it was: the other file's content
    // and the editor's own path.
    EXPECT_FALSE(documents->SaveActive(true));
    EXPECT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(Read(other), "other\n");
    EXPECT_EQ(documents->ActivePath(), saved);
    ui.answers = {studio::kAnswerYes};
    EXPECT_TRUE(documents->SaveActive(true));
    EXPECT_EQ(Read(other), "text\n");
    EXPECT_EQ(documents->ActivePath(), other);
}

TEST_F(EditorTest, GotoLineZeroDoesNothingAndAColumnPastTheLineEndStopsThere) {
    ASSERT_TRUE(documents->Open(Write("g.qc", "a\nbb\nccc\ndddd\n")));
    Active().GotoLine(2);
    // Both 0 and no answer at all leave the caret where it is, on index 2.
    ui.line = 0;
    documents->GoToLine();
    EXPECT_EQ(Active().GetCurrentLine(), 2);
    ui.line = std::nullopt;
    documents->GoToLine();
    EXPECT_EQ(Active().GetCurrentLine(), 2);
    // The user's line numbers count from 1, so 4 lands on index 3, at the start of the line.
    ui.line = 4;
    documents->GoToLine();
    EXPECT_EQ(Active().GetCurrentLine(), 3);
    EXPECT_EQ(Active().GetColumn(Active().GetCurrentPos()), 0);
    documents->OpenAt(documents->ActivePath(), 2, 99);
    EXPECT_EQ(Active().GetCurrentLine(), 1);
    EXPECT_EQ(Active().GetColumn(Active().GetCurrentPos()), 2);
    documents->OpenAt(documents->ActivePath(), 500, 1);
    // The final line feed leaves an empty fifth line, so a line number past the end stops at index
    // 4.
    EXPECT_EQ(Active().GetCurrentLine(), 4);
}

TEST_F(EditorTest, AnOutsideChangeReloadsAnUnmodifiedFileAndAsksForAModifiedOne) {
    const std::string path = Write("w.qc", "one\n");
    ASSERT_TRUE(documents->Open(path));
    Write("w.qc", "two two\n");
    // The change is noticed some time after the write, so the test polls; the 3000 milliseconds
    // are a limit, not a fixed delay.
    EXPECT_TRUE(guitest::WaitFor([&] { return Active().Utf8Text() == "two two\n"; }, std::chrono::milliseconds(3000)));
    EXPECT_TRUE(ui.asked.empty());

    Active().DocumentEnd();
    Active().AddTextRaw("mine\n", 5);
    // The answer has to be in place before the write, because the question comes up while WaitFor
    // is running.
    ui.answers = {studio::kAnswerNo};
    Write("w.qc", "three three three\n");
    ASSERT_TRUE(guitest::WaitFor([&] { return !ui.asked.empty(); }, std::chrono::milliseconds(3000)));
    EXPECT_NE(ui.asked[0].find("modified outside"), std::string::npos);
    EXPECT_EQ(Active().Utf8Text(), "two two\nmine\n");
    EXPECT_TRUE(Active().IsModified());

    ui.answers = {studio::kAnswerYes};
    Write("w.qc", "four four four four\n");
    // The wait is on the text, since ui.asked still holds the earlier question and would end the
    // wait at once. A Yes drops "mine" and clears the modified flag.
    EXPECT_TRUE(guitest::WaitFor([&] { return Active().Utf8Text() == "four four four four\n"; }, std::chrono::milliseconds(3000)));
    EXPECT_FALSE(Active().IsModified());
}

// The editors' questions in Kovra's own message boxes, put away and answered as a person does.
class EditorBoxesTest : public EditorTest {
protected:
    // The base class goes first because it provides the book and documents used here.
    void SetUp() override {
        EditorTest::SetUp();
        boxes = CreateDefaultEditorUi(book);
        documents->SetEditorUi(boxes.get());
    }
    // The documents were given only a raw pointer to boxes, which is destroyed before the base
    // class's members. Putting ui back first keeps them from holding a dangling pointer.
    void TearDown() override {
        documents->SetEditorUi(&ui);
        EditorTest::TearDown();
    }
    std::unique_ptr<EditorUi> boxes;
};

// Put away unread (Escape, the close box) or answered with its default (Return), the question
// "reload it and lose the changes made?" keeps the typing: the file is not reloaded.
TEST_F(EditorBoxesTest, TheReloadQuestionPutAwayOrAnsweredWithReturnKeepsTheTyping) {
    const std::string path = Write("keep.qc", "one\n");
    ASSERT_TRUE(documents->Open(path));
    Active().SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return Active().HasFocus(); }));
    // Simulated keys go to whichever window has the focus and arrive through the event queue,
    // hence a wait for the focus before and for the text after.
    wxUIActionSimulator().Text("KEEPME");
    ASSERT_TRUE(guitest::WaitFor([&] { return Active().Utf8Text() == "KEEPMEone\n"; })) << Active().Utf8Text();

    int change = 0;
    for (const guitest::BoxRoad road : {guitest::BoxRoad::Escape, guitest::BoxRoad::CloseBox, guitest::BoxRoad::Return}) {
        // Must exist before the write, so that it is ready when the box opens; road tells it how
        // to put the box away.
        guitest::NextMessageBox next(road);
        Write("keep.qc", "outside " + std::to_string(++change) + "\n");
        ASSERT_TRUE(guitest::WaitFor([&] { return next.Taken() && !next.Lines().empty(); })) << guitest::NameOf(road);
        guitest::Pump();
        std::string shown;
        for (const std::string& line : next.Lines()) shown += line + " ";
        EXPECT_NE(shown.find("modified outside"), std::string::npos) << shown;
        EXPECT_EQ(Active().Utf8Text(), "KEEPMEone\n") << guitest::NameOf(road);
        // The flag has to survive each round, because an unmodified file would be reloaded without
        // a question in the next one.
        EXPECT_TRUE(Active().IsModified()) << guitest::NameOf(road);
        EXPECT_FALSE(next.Stuck());
    }
}

TEST_F(EditorTest, TheEditorsOwnSaveRaisesNoQuestion) {
    const std::string path = Write("s.qc", "one\n");
    const std::string other = Write("t.qc", "t\n");
    ASSERT_TRUE(documents->Open(path));
    Active().AddTextRaw("x", 1);
    ASSERT_TRUE(documents->SaveActive(false));
    ASSERT_TRUE(documents->Open(other));
    // Typing makes t.qc modified, so the outside write below raises a question instead of a silent
    // reload.
    Active().AddTextRaw("y", 1);
    // An outside write of the other file shows that the monitor has looked at the folder since.
    ui.answers = {studio::kAnswerNo};
    Write("t.qc", "outside change\n");
    ASSERT_TRUE(guitest::WaitFor([&] { return !ui.asked.empty(); }, std::chrono::milliseconds(3000)));
    // Lets events still waiting be handled before the questions are counted, so that a late second
    // one would show.
    guitest::Pump();
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_NE(ui.asked[0].find("t.qc"), std::string::npos);
}

TEST_F(EditorTest, AReloadThatFailsKeepsTheTextAndTheModifiedFlag) {
    const std::string path = Write("r.qc", "one\n");
    ASSERT_TRUE(documents->Open(path));
    Active().AddTextRaw("edit ", 5);
    documents->FeedBuffersToSymbols();
    // With the file gone the reload has nothing to read. It must return false before touching the
    // text, or the typing would be lost.
    std::filesystem::remove(path);
    auto& impl = dynamic_cast<SourceDocumentsImpl&>(*documents);
    EXPECT_FALSE(impl.Reload(path));
    EXPECT_EQ(Active().Utf8Text(), "edit one\n");
    EXPECT_TRUE(Active().IsModified());
}

TEST_F(EditorTest, OpenEditorsAreFoundByTheirPathAndListedActiveFirst) {
    const std::string a = Write("A.qc", "a\n");
    const std::string b = Write("b.qc", "b\n");
    ASSERT_TRUE(documents->Open(a));
    ASSERT_TRUE(documents->Open(b));
    EXPECT_TRUE(documents->IsSourceOpen(a));
    EXPECT_TRUE(documents->Activate(a));
    EXPECT_EQ(book->GetPageCount(), 2u);
    // The active file comes first, although b was opened after it.
    EXPECT_EQ(documents->OpenFiles(), (std::vector<std::string>{a, b}));
    documents->AppendTextToSource(b, "handler x() {}");
    std::string text;
    ASSERT_TRUE(documents->GetSourceText(b, text));
    // A line feed goes in before the appended text, which leaves an empty line after "b"; none is
    // added at the end.
    EXPECT_EQ(text, "b\n\nhandler x() {}");
    bool modified = false;
    ASSERT_TRUE(documents->IsSourceModified(b, modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(documents->SaveAllForBuild(), std::vector<std::string>{});
    // The appended text reaches the disk although it was added while a was the active editor.
    EXPECT_EQ(Read(b), "b\n\nhandler x() {}");
    EXPECT_FALSE(documents->Open((tmp.Path() / "missing.qc").string()));
    documents->CloseAll();
    EXPECT_EQ(book->GetPageCount(), 0u);
    EXPECT_TRUE(documents->OpenFiles().empty());
}

TEST_F(EditorTest, TheEditorsKeysForBookmarksInsertAndTheCaretPosition) {
    ASSERT_TRUE(documents->Open(Write("k.qc", "a\nb\nc\nd\n")));
    Active().GotoLine(1);
    PressKey(WXK_F2, true);  // Ctrl+F2 toggles a bookmark
    Active().GotoLine(3);
    PressKey(WXK_F2, true);
    Active().GotoLine(0);
    PressKey(WXK_F2, false);  // F2: the next bookmark
    EXPECT_EQ(Active().GetCurrentLine(), 1);
    PressKey(WXK_F2, false);
    EXPECT_EQ(Active().GetCurrentLine(), 3);
    PressKey(WXK_F2, false, true);  // Shift+F2: the previous one
    EXPECT_EQ(Active().GetCurrentLine(), 1);
    // Insert alone has no overwrite mode to switch.
    PressKey(WXK_INSERT, false);
    EXPECT_FALSE(Active().GetOvertype());
    EXPECT_EQ(Active().Utf8Text(), "a\nb\nc\nd\n");
    // Ctrl+D and Ctrl+T are outlining commands here, not line duplication or transposition.
    PressKey('D', true);
    PressKey('T', true);
    EXPECT_EQ(Active().Utf8Text(), "a\nb\nc\nd\n");
    Active().GotoPos(Active().PositionFromLine(2) + 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return ui.caret == std::make_pair(3, 2); }));
}

TEST_F(EditorTest, PagesAndNotebooksThatGoAwayFirstAreForgotten) {
    const std::string path = Write("x.qc", "x\n");
    ASSERT_TRUE(documents->Open(path));
    // The page is deleted through the notebook, not through documents, which still has to drop the
    // file from its list.
    book->DeletePage(0);
    EXPECT_FALSE(documents->IsSourceOpen(path));
    EXPECT_TRUE(documents->OpenFiles().empty());

    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    auto* otherBook = new wxAuiNotebook(other, wxID_ANY);
    auto otherDocuments = CreateSourceDocuments(otherBook);
    otherDocuments->SetEditorUi(&ui);
    ASSERT_TRUE(otherDocuments->Open(path));
    other->Destroy();
    // Destroy only schedules a frame for deletion; the events must run before the frame and its
    // notebook are really gone.
    guitest::Pump();
    EXPECT_TRUE(otherDocuments->OpenFiles().empty());
    EXPECT_FALSE(otherDocuments->Open(path));
    // The object outlives its notebook, so its destruction must not touch the deleted window
    // either.
    otherDocuments.reset();
}

TEST_F(EditorTest, AppendedTextTakesTheDocumentsLineEndWhateverItWasWrittenWith) {
    const std::string path = Write("crlf2.qc", "form main;\r\n");
    ASSERT_TRUE(documents->Open(path));
    documents->AppendTextToSource(path, "\r\nhandler main.onopen() {\r\n\t//TODO: handle event\r\n}\r\n");
    std::string text;
    ASSERT_TRUE(documents->GetSourceText(path, text));
    // Three line feeds stand before "handler": the file's own, the one put in before appended
    // text, and the CRLF that the appended text begins with.
    EXPECT_EQ(text, "form main;\n\n\nhandler main.onopen() {\n\t//TODO: handle event\n}\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
}
