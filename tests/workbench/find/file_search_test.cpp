#include "kovra/workbench/find/file_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "find_tree.h"
#include "kovra/support/cp1252.h"
#include "kovra/workbench/find/result_line.h"

using workbench::FileSearch;
using workbench::FindRequest;

namespace {

class Recorder : public workbench::FindOutput {
public:
    void WriteLine(std::string line) override {
        lines.push_back(std::move(line));
        if (onLine) onLine(lines.back());
    }
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
};

std::vector<std::string> Search(const std::string& folder, const std::string& text, const std::string& types,
                             int flags, Recorder recorder = {}) {
    std::atomic<bool> cancel{false};
    FindRequest request{text, types, folder, flags};
    if (recorder.onLine) {
        auto inner = recorder.onLine;
        recorder.onLine = [&cancel, inner](const std::string& line) {
            inner(line);
            if (line.find("):") != std::string::npos) cancel = true;
        };
    }
    FileSearch search(request, cancel, recorder);
    search.Run();
    return recorder.lines;
}

// The result lines alone, sorted (the order of files in a folder is the system's).
std::vector<std::string> Results(std::vector<std::string> lines) {
    lines.erase(lines.begin());
    lines.pop_back();
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

TEST(FileSearch, WritesTheOpeningResultAndCountLines) {
    FindTree tree;
    tree.Write("a.qc", "int main() {\r\n  return 0;\r\n}\r\n// MAIN end");
    const auto lines = Search(tree.Root().string(), "main", "*.qc", FindRequest::kSubFolders);
    const std::vector<std::string> expected = {
        "Searching for 'main'...",
        tree.Path("a.qc") + "(1):int main() {",
        tree.Path("a.qc") + "(4):// MAIN end",
        "2 occurrence(s) have been found.",
    };
    EXPECT_EQ(lines, expected);
}

TEST(FileSearch, NotFoundAndCancelledEndWithTheirOwnLines) {
    FindTree tree;
    tree.Write("a.qc", "one\ntwo\n");
    tree.Write("b.qc", "two\n");
    tree.Write("c.qc", "two\n");
    EXPECT_EQ(Search(tree.Root().string(), "zzz", "*.qc", 1),
              (std::vector<std::string>{"Searching for 'zzz'...", "Cannot find the string 'zzz'."}));

    Recorder stopper;
    stopper.onLine = [](const std::string&) {};
    const auto lines = Search(tree.Root().string(), "two", "*.qc", 1, stopper);
    ASSERT_EQ(lines.size(), 3u);  // the opening line, the first result, then the stop
    EXPECT_EQ(lines.back(), "Canceled");
}

TEST(FileSearch, MatchingRulesOfPlainTextAndExpressions) {
    FindTree tree;
    tree.Write("t.qc", "Main\nmain\nMAIN\nremain x\ncall(1)\n");
    struct Case {
        const char* text;
        int flags;
        std::vector<int> lines;
    } cases[] = {
        {"Main", 0, {1, 2, 3, 4}},
        {"Main", FindRequest::kMatchCase, {1}},
        // Without "Match case" an expression ignores letter case as plain text does.
        {"^ma.n", FindRequest::kRegularExpression, {1, 2, 3}},
        {"^Ma.n", FindRequest::kRegularExpression | FindRequest::kMatchCase, {1}},
        // "$" matches at each line end, not only at the end of the file.
        {"in$", FindRequest::kRegularExpression | FindRequest::kMatchCase, {1, 2}},
        {"x$", FindRequest::kRegularExpression, {4}},
        // No special characters: an expression finds its plain occurrences.
        {"ain", FindRequest::kRegularExpression | FindRequest::kMatchCase, {1, 2, 4}},
        // A text that is no valid expression is searched as plain text.
        {"call(", FindRequest::kRegularExpression, {5}},
        {"Main|remain", FindRequest::kRegularExpression | FindRequest::kMatchCase, {1, 4}},
        // The plain occurrence of the text counts even where the expression misses it.
        {"[", FindRequest::kRegularExpression, {}},
    };
    for (const Case& c : cases) {
        const auto lines = Search(tree.Root().string(), c.text, "*.qc", c.flags);
        std::vector<int> found;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            const auto open = lines[i].rfind('(', lines[i].find("):"));
            found.push_back(std::stoi(lines[i].substr(open + 1)));
        }
        EXPECT_EQ(found, c.lines) << c.text << " flags " << c.flags;
    }
}

TEST(FileSearch, FileTypesAreUsedAsTheyStandAndEachFileIsReadOnce) {
    FindTree tree;
    tree.Write("a.qc", "hit\n");
    tree.Write("b.txt", "hit\n");
    tree.Write("c.h", "hit\n");
    const std::string root = tree.Root().string();
    EXPECT_EQ(Results(Search(root, "hit", "*.qc;*.txt", 1)),
              (std::vector<std::string>{tree.Path("a.qc") + "(1):hit", tree.Path("b.txt") + "(1):hit"}));
    // The blank after the semicolon belongs to the pattern, which then matches no file.
    EXPECT_EQ(Results(Search(root, "hit", "*.qc; *.txt", 1)), (std::vector<std::string>{tree.Path("a.qc") + "(1):hit"}));
    // A file taken by two patterns is searched once.
    EXPECT_EQ(Results(Search(root, "hit", "*.qc;*;a.*", 1)).size(), 3u);
}

TEST(FileSearch, SubFoldersOnlyWhenAskedAndPathsWithoutADoubleSlash) {
    FindTree tree;
    tree.Write("top.qc", "word\n");
    tree.Write("sub/deep/low.qc", "word\n");
    EXPECT_EQ(Results(Search(tree.Root().string() + "/", "word", "*.qc", 0)),
              (std::vector<std::string>{tree.Path("top.qc") + "(1):word"}));
    EXPECT_EQ(Results(Search(tree.Root().string(), "word", "*.qc", 1)),
              (std::vector<std::string>{tree.Path("sub/deep/low.qc") + "(1):word", tree.Path("top.qc") + "(1):word"}));
}

TEST(FileSearch, ALineLongerThanTheLimitContinuesAsTheNextLine) {
    FindTree tree;
    std::string longLine(FileSearch::kMaxLine + 100, 'a');
    longLine.replace(longLine.size() - 10, 6, "needle");
    tree.Write("long.qc", "first\n" + longLine + "\nlast needle\n");
    const auto results = Results(Search(tree.Root().string(), "needle", "*.qc", 1));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].substr(0, tree.Path("long.qc").size() + 4), tree.Path("long.qc") + "(3):");
    EXPECT_EQ(results[1], tree.Path("long.qc") + "(4):last needle");

    // A line longer than one read of the file is cut alike.
    tree.Write("long.qc", std::string(300000, 'b') + "needle\nend\n");
    const auto pieces = Results(Search(tree.Root().string(), "needle", "*.qc", 1));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], tree.Path("long.qc") + "(5):" + std::string(300000 - 4 * FileSearch::kMaxLine, 'b') + "needle");
}

TEST(FileSearch, ManyLinesAcrossReadsKeepTheirNumbers) {
    FindTree tree;
    std::string text;
    for (int i = 1; i <= 200000; ++i) text += (i % 50000 == 0 ? "mark " : "line ") + std::to_string(i) + "\r\n";
    tree.Write("big.qc", text);
    const auto results = Results(Search(tree.Root().string(), "mark", "*.qc", 1));
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0], tree.Path("big.qc") + "(100000):mark 100000");
    EXPECT_EQ(results[3], tree.Path("big.qc") + "(50000):mark 50000");
}

TEST(FileSearch, ALinkLoopEndsAndAFifoIsSkipped) {
    FindTree tree;
    tree.Write("dir/a.qc", "target\n");
    std::filesystem::create_directory_symlink(tree.Root(), tree.Root() / "dir" / "loop");
    std::filesystem::create_directory_symlink("self", tree.Root() / "dir" / "self");
    std::filesystem::create_symlink(tree.Root() / "dir" / "a.qc", tree.Root() / "link.qc");
    ASSERT_EQ(mkfifo(tree.Path("dir/pipe.qc").c_str(), 0600), 0);
    const auto results = Results(Search(tree.Root().string(), "target", "*", 1));
    // The link to a file is read as a file; the links to folders are not entered.
    EXPECT_EQ(results, (std::vector<std::string>{tree.Path("dir/a.qc") + "(1):target", tree.Path("link.qc") + "(1):target"}));
}

// A file is searched as the editor shows it: as UTF-8 when all of it is, else read as
// Windows-1252, a line of valid UTF-8 in such a file included. The pane shows each line as the
// editor does, and a double-click on it opens the file at that line.
TEST(FileSearch, AFileIsSearchedAsTheEditorReadsIt) {
    FindTree tree;
    tree.Write("utf8.qc", "caf\u00E9 au lait\r\nCAF\u00C9\r\n");
    tree.Write("cp1252.qc", "// \x93quoted\x94\r\ncaf\xE9\r\n");
    tree.Write("mixed.qc", "caf\xC3\xA9 one\ncaf\xE9 two\n");
    const std::string utf8 = tree.Path("utf8.qc"), cp1252 = tree.Path("cp1252.qc"), mixed = tree.Path("mixed.qc");
    const auto at = [](const std::string& path, int line, const std::string& shown) {
        return path + "(" + std::to_string(line) + "):" + shown;
    };
    constexpr int kRegex = FindRequest::kRegularExpression, kCase = FindRequest::kMatchCase;
    struct Case {
        const char* what;
        std::string text;
        int flags;
        std::vector<std::string> results;
    } cases[] = {
        {"a plain word", "caf\u00E9", kCase,
         {at(cp1252, 2, "caf\u00E9"), at(mixed, 2, "caf\u00E9 two"), at(utf8, 1, "caf\u00E9 au lait")}},
        {"any case", "CAF\u00C9", 0,
         {at(cp1252, 2, "caf\u00E9"), at(mixed, 2, "caf\u00E9 two"), at(utf8, 1, "caf\u00E9 au lait"), at(utf8, 2, "CAF\u00C9")}},
        {"case that counts", "CAF\u00C9", kCase, {at(utf8, 2, "CAF\u00C9")}},
        {"a character of the set's upper half", "\u201Cquoted\u201D", kCase, {at(cp1252, 1, "// \u201Cquoted\u201D")}},
        {"UTF-8 bytes in a Windows-1252 file are its own characters", "caf\u00C3\u00A9", kCase,
         {at(mixed, 1, "caf\u00C3\u00A9 one")}},
        {"an expression: \".\" is one character", "^caf.$", kRegex,
         {at(cp1252, 2, "caf\u00E9"), at(utf8, 2, "CAF\u00C9")}},
        {"an expression of characters beyond ASCII", "^caf[\u00E9\u00C9]", kRegex | kCase,
         {at(cp1252, 2, "caf\u00E9"), at(mixed, 2, "caf\u00E9 two"), at(utf8, 1, "caf\u00E9 au lait")}},
        {"an expression in any case", "caf\u00E9$", kRegex, {at(cp1252, 2, "caf\u00E9"), at(utf8, 2, "CAF\u00C9")}},
        {"an expression in any case with a group", "CAF\u00C9 (one|two)", kRegex,
         {at(mixed, 2, "caf\u00E9 two")}},
    };
    for (const Case& c : cases) {
        const auto lines = Search(tree.Root().string(), c.text, "*.qc", FindRequest::kSubFolders | c.flags);
        EXPECT_EQ(Results(lines), c.results) << c.what;
        // Each result opens its file at its line.
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            std::string opened;
            int line = 0;
            EXPECT_TRUE(workbench::JumpToResultLine(lines[i], [&](const std::string& path, int number) {
                opened = path;
                line = number;
            })) << c.what;
            EXPECT_EQ(at(opened, line, ""), lines[i].substr(0, lines[i].find("):") + 2)) << c.what;
        }
    }
}

// A file longer than one read is judged whole before its lines are searched: a byte that is no
// UTF-8 near its end makes its first line Windows-1252, and a character that two reads cut
// stays UTF-8.
TEST(FileSearch, AFileLongerThanOneReadIsJudgedWhole) {
    FindTree tree;
    std::string filler;
    while (filler.size() < 600000) filler += "int count = 0;\n";
    tree.Write("late.qc", "caf\xC3\xA9 first\n" + filler + "caf\xE9 last\n");
    const int last = 2 + static_cast<int>(std::count(filler.begin(), filler.end(), '\n'));
    EXPECT_EQ(Results(Search(tree.Root().string(), "caf\u00E9", "*.qc", FindRequest::kMatchCase)),
              (std::vector<std::string>{tree.Path("late.qc") + "(" + std::to_string(last) + "):caf\u00E9 last"}));

    // "é" at every place around the end of the first read of 256 KiB.
    for (std::size_t cut = 256 * 1024 - 3; cut <= 256 * 1024 + 1; ++cut) {
        std::string text;
        while (text.size() + 100 < cut - 1) text += std::string(99, 'x') + "\n";
        text += std::string(cut - 1 - text.size(), 'y') + "\u00E9\n";
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        tree.Write("late.qc", text + "caf\u00E9 last\n");
        EXPECT_EQ(Results(Search(tree.Root().string(), "caf\u00E9", "*.qc", FindRequest::kMatchCase)),
                  (std::vector<std::string>{tree.Path("late.qc") + "(" + std::to_string(line) + "):caf\u00E9 last"}))
            << cut;
    }
}

// What once emptied the Find pane or reported lines that do not exist: each case's results and
// count must be those of "grep -c", and every line the pane gets is UTF-8 without a NUL.
TEST(FileSearch, AwkwardFilesAndPatternsGiveTheLinesGrepGives) {
    std::string abcLines;
    for (int i = 0; i < 200000; ++i) abcLines += "abc\n";
    struct Case {
        const char* what;
        std::string name;
        std::string content;
        std::string text;
        int flags;
        std::vector<std::string> results;  // after the path
        int count;
    } cases[] = {
        {"a line holding a NUL", "nul.qc", std::string("one\0two hit\nhit\n", 16), "hit", 1,
         {"(1):one two hit", "(2):hit"}, 2},
        {"a name that is no UTF-8", "caf\xE9.qc", "hit\n", "hit", 1, {"(1):hit"}, 1},
        {"an empty line at every read boundary", "abc.qc", abcLines, "^$", FindRequest::kRegularExpression, {}, 0},
        {"an empty line that is there", "gap.qc", "abc\n\nabc\n", "^$", FindRequest::kRegularExpression, {"(2):"}, 1},
        {"an empty search text", "any.qc", "abc\ndef\n", "", 1, {}, 0},
        {"an empty expression", "any.qc", "abc\ndef\n", "", 1 | FindRequest::kRegularExpression, {}, 0},
        {"a hidden file", ".hidden.qc", "hit\n", "hit", 1, {"(1):hit"}, 1},
    };
    for (const Case& c : cases) {
        FindTree tree;
        tree.Write(c.name, c.content);
        std::atomic<bool> cancel{false};
        Recorder recorder;
        FileSearch search(FindRequest{c.text, "*.qc", tree.Root().string(), c.flags}, cancel, recorder);
        search.Run();
        EXPECT_EQ(search.GetMatchCount(), c.count) << c.what;
        const std::string shown = ToUtf8FromUtf8OrCp1252(tree.Path(c.name));
        std::vector<std::string> expected;
        for (const std::string& result : c.results) expected.push_back(shown + result);
        EXPECT_EQ(Results(recorder.lines), expected) << c.what;
        for (const std::string& line : recorder.lines) {
            EXPECT_TRUE(IsValidUtf8(line)) << c.what;
            EXPECT_EQ(line.find('\0'), std::string::npos) << c.what;
        }
        // A double-click on a result opens the file itself, whatever its name.
        for (std::size_t i = 1; i + 1 < recorder.lines.size(); ++i) {
            const auto place = workbench::ParseResultLine(recorder.lines[i]);
            ASSERT_TRUE(place) << c.what;
            EXPECT_EQ(place->path, tree.Path(c.name)) << c.what;
        }
    }
}

// Carriage returns are dropped wherever they stand: alone, in runs, at the line's end and
// before the file's end, at every place within the eight-byte steps that move the text.
TEST(FileSearch, CarriageReturnsAnywhereAreDropped) {
    const std::vector<std::string> lines = {"a\rb\r\r\rc needle\r", "\r\r\r\r\r\r\r\r\r\rneedle\r\r", "1234567\rneedle\r",
                                            "needle \r\r x\r"};
    FindTree tree;
    std::string content;
    std::vector<std::string> expected;
    int number = 0;
    for (int shift = 0; shift < 8; ++shift) {
        for (const std::string& line : lines) {
            const std::string text = std::string(static_cast<std::size_t>(shift), 'p') + line;
            content += text + "\n";
            std::string shown = text;
            std::erase(shown, '\r');
            expected.push_back(tree.Path("cr.qc") + "(" + std::to_string(++number) + "):" + shown);
        }
    }
    content += "tail\rneedle\r";  // the last line without a line feed
    expected.push_back(tree.Path("cr.qc") + "(" + std::to_string(++number) + "):tailneedle");
    tree.Write("cr.qc", content);
    auto found = Search(tree.Root().string(), "needle", "*.qc", FindRequest::kSubFolders | FindRequest::kMatchCase);
    found.erase(found.begin());
    found.pop_back();
    EXPECT_EQ(found, expected);

    // "$" sees the line's end once the returns are gone.
    const auto atEnd = Results(Search(tree.Root().string(), "needle$", "*.qc",
                                      FindRequest::kSubFolders | FindRequest::kRegularExpression));
    EXPECT_EQ(atEnd.size(), 8u * 3 + 1);
}
