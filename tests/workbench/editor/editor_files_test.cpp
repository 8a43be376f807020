// The editors' files on disk: what is loaded and saved byte for byte, the question before a save
// that would lose characters, links, outside changes of several files, and paths taken exactly.
#include <filesystem>

#include "editor_fixture.h"

using namespace workbench;
namespace fs = std::filesystem;

namespace {

// Where the file being edited lies.
enum class Layout {
    Plain,             // a regular file
    ThroughLink,       // opened through a symbolic link to a file in another folder
    PlantedTemporary,  // beside it, a link under the name an old save used for its temporary file
};

struct LoadSaveCase {
    const char* name;
    Layout layout;
    std::string bytes;         // the file as found
    std::string typed;         // added at the end before the save; empty: saved as loaded
    std::deque<int> answers;   // to questions before the save
    bool saved;                // whether the save goes through
    std::string expected;      // the file afterwards
    size_t questions;          // how many questions the save asked
};

const std::string kArrow = "\xE2\x86\x92";  // U+2192, which Windows-1252 cannot hold

}  // namespace

TEST_F(EditorTest, FilesLoadWholeAndSaveAsReadOrAsTheDeveloperChose) {
    const std::vector<LoadSaveCase> cases = {
        {"a NUL byte", Layout::Plain, std::string("int a;\0int b;\n", 14), "", {}, true, std::string("int a;\0int b;\n", 14), 0},
        {"invalid UTF-8 with a lone CR", Layout::Plain, "a\rb \xE9 \x81\n", "", {}, true, "a\rb \xE9 \x81\n", 0},
        {"an unencodable character, saved as UTF-8", Layout::Plain, "caf\xE9\n", kArrow + "\n", {studio::kAnswerYes}, true,
         "caf\xC3\xA9\n" + kArrow + "\n", 1},
        {"an unencodable character, save cancelled", Layout::Plain, "caf\xE9\n", kArrow + "\n", {studio::kAnswerNo}, false,
         "caf\xE9\n", 1},
        {"through a symbolic link", Layout::ThroughLink, "int a;\n", "int c;\n", {}, true, "int a;\nint c;\n", 0},
        {"a link planted at the temporary name", Layout::PlantedTemporary, "int a;\n", "int c;\n", {}, true,
         "int a;\nint c;\n", 0},
    };
    int index = 0;
    for (const LoadSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = "case" + std::to_string(index++);
        std::string path, written;
        const std::string outside = Write(stem + "-outside.txt", "not yours\n");
        switch (c.layout) {
        case Layout::Plain:
            path = written = Write(stem + ".qc", c.bytes);
            break;
        case Layout::ThroughLink:
            written = Write(stem + "-real/target.qc", c.bytes);
            path = (tmp.Path() / (stem + ".qc")).string();
            fs::create_symlink(fs::path(stem + "-real") / "target.qc", path);
            break;
        case Layout::PlantedTemporary:
            path = written = Write(stem + ".qc", c.bytes);
            fs::create_symlink(outside, path + ".kovra-save");
            break;
        }
        ui.asked.clear();
        ui.answers = c.answers;
        ASSERT_TRUE(documents->Open(path));
        if (!c.typed.empty()) {
            Active().DocumentEnd();
            Active().AddTextRaw(c.typed.data(), static_cast<int>(c.typed.size()));
        }
        const std::string before = Active().Utf8Text();
        EXPECT_EQ(documents->SaveActive(false), c.saved);
        EXPECT_EQ(Read(written), c.expected);
        EXPECT_EQ(ui.asked.size(), c.questions);
        // A cancelled save keeps the text and its modified flag; a save clears the flag.
        EXPECT_EQ(Active().Utf8Text(), before);
        EXPECT_EQ(Active().IsModified(), !c.saved);
        EXPECT_EQ(Read(outside), "not yours\n");
        if (c.layout == Layout::ThroughLink) EXPECT_TRUE(fs::is_symlink(path));
        if (c.layout == Layout::PlantedTemporary) EXPECT_FALSE(fs::is_symlink(path));
        documents->CloseAll();
    }
}

TEST_F(EditorTest, AFileWithANulByteShowsAllOfItsText) {
    const std::string bytes("one\0two\nthree\n", 14);
    ASSERT_TRUE(documents->Open(Write("nul.qc", bytes)));
    EXPECT_EQ(Active().Utf8Text(), bytes);
    EXPECT_EQ(Active().GetLineCount(), 3);
}

TEST_F(EditorTest, AnAnsweredUtf8SaveKeepsTheFileInUtf8) {
    const std::string path = Write("keep.qc", "caf\xE9\n");
    ASSERT_TRUE(documents->Open(path));
    Active().DocumentEnd();
    Active().AddTextRaw(kArrow.data(), static_cast<int>(kArrow.size()));
    ui.answers = {studio::kAnswerYes};
    ASSERT_TRUE(documents->SaveActive(false));
    EXPECT_EQ(Active().Encoding(), TextEncoding::Utf8);
    // The next save asks nothing: the file is UTF-8 now.
    Active().AddTextRaw("x", 1);
    ASSERT_TRUE(documents->SaveActive(false));
    EXPECT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(Read(path), "caf\xC3\xA9\n" + kArrow + "x");
}

TEST_F(EditorTest, EveryEditorWhoseFileChangedOutsideIsAskedAboutInTurn) {
    const std::string a = Write("a.qc", "a\n");
    const std::string b = Write("b.qc", "b\n");
    ASSERT_TRUE(documents->Open(a));
    Active().AddTextRaw("mine ", 5);
    ASSERT_TRUE(documents->Open(b));
    Active().AddTextRaw("mine ", 5);
    // The second notice arrives while the first question is up.
    ui.whileAsking = [] { guitest::Pump(); };
    ui.answers = {studio::kAnswerYes, studio::kAnswerNo};
    Write("a.qc", "outside a\n");
    Write("b.qc", "outside b\n");
    ASSERT_TRUE(guitest::WaitFor([&] { return ui.asked.size() >= 2; }, std::chrono::milliseconds(4000))) << ui.asked.size();
    guitest::Pump();
    ASSERT_EQ(ui.asked.size(), 2u);
    // The first one asked was reloaded (Yes); the second keeps the developer's text (No).
    const bool aFirst = ui.asked[0].find("/a.qc") != std::string::npos;
    EXPECT_NE(ui.asked[1].find(aFirst ? "/b.qc" : "/a.qc"), std::string::npos);
    const std::string reloaded = aFirst ? a : b, kept = aFirst ? b : a;
    std::string text;
    ASSERT_TRUE(documents->GetSourceText(reloaded, text));
    EXPECT_EQ(text, aFirst ? "outside a\n" : "outside b\n");
    ASSERT_TRUE(documents->GetSourceText(kept, text));
    EXPECT_EQ(text, aFirst ? "mine b\n" : "mine a\n");
    bool modified = false;
    ASSERT_TRUE(documents->IsSourceModified(kept, modified));
    EXPECT_TRUE(modified);
}

TEST_F(EditorTest, PathsThatDifferOnlyInLetterCaseAreTwoFiles) {
    const std::string lower = Write("main.qc", "lower\n");
    const std::string upper = Write("Main.qc", "upper\n");
    ASSERT_TRUE(documents->Open(lower));
    ASSERT_TRUE(documents->Open(upper));
    EXPECT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(documents->ActivePath(), upper);
    // A handler appended to one file, and a compile error in the other, each land in their own.
    documents->AppendTextToSource(upper, "handler x() {}");
    std::string text;
    ASSERT_TRUE(documents->GetSourceText(lower, text));
    EXPECT_EQ(text, "lower\n");
    ASSERT_TRUE(documents->GetSourceText(upper, text));
    EXPECT_EQ(text, "upper\n\nhandler x() {}");
    // As the Build command shows an error: its file opened at the line, then the balloon there.
    ASSERT_TRUE(documents->OpenAt(lower, 1, 1));
    EXPECT_EQ(documents->ActivePath(), lower);
    ASSERT_TRUE(documents->ShowCompileError(lower, 1, 1, "error"));
    EXPECT_NE(Active().BalloonText().find("error"), std::string::npos);
    EXPECT_FALSE(documents->IsSourceOpen((tmp.Path() / "MAIN.qc").string()));
}

TEST_F(EditorTest, TheTabShowsANameThatIsNoUtf8AndMarksAModifiedText) {
    const std::string path = Write("caf\xE9.qc", "int a;\n");
    ASSERT_TRUE(documents->Open(path));
    EXPECT_EQ(book->GetPageText(0), wxString::FromUTF8("caf\xC3\xA9.qc"));
    Active().AddTextRaw("x", 1);
    EXPECT_EQ(book->GetPageText(0), wxString::FromUTF8("caf\xC3\xA9.qc*"));
    ASSERT_TRUE(documents->SaveActive(false));
    EXPECT_EQ(book->GetPageText(0), wxString::FromUTF8("caf\xC3\xA9.qc"));
    EXPECT_EQ(Read(path), "xint a;\n");
    Active().Undo();
    EXPECT_EQ(book->GetPageText(0), wxString::FromUTF8("caf\xC3\xA9.qc*"));
}
