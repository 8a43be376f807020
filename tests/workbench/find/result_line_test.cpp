/*
 * Checks how a line of the result pane is turned back into a file and a line number. The first
 * test parses against a made-up set of files, the second against the real disk, and the last feeds
 * the output of an actual search to the jump that opens a file.
 */
#include "kovra/workbench/find/result_line.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "find_tree.h"
#include "kovra/workbench/find/file_search.h"

using workbench::ParseResultLine;
using workbench::ResultPlace;

TEST(ResultLine, ReadsThePathAndLineOfPaneLines) {
    // The paths with brackets make the first "(" or even the first "(12):" a wrong place to cut,
    // so the parser has to ask which candidate exists.
    const std::set<std::string> files = {"/p/a.qc", "/p/dir (1)/b.qc", "/p/x(12):y.qc", "/p/whole.qc"};
    const auto exists = [&](const std::string& path) { return files.count(path) > 0; };
    const std::string longText(400, 'z');
    struct Case {
        std::string line;
        std::optional<ResultPlace> place;
    } cases[] = {
        {"/p/a.qc(12):int main()", ResultPlace{"/p/a.qc", 12}},
        {"/p/a.qc(12):int main()\n", ResultPlace{"/p/a.qc", 12}},
        // A folder whose name holds "(" still leads to its file.
        {"/p/dir (1)/b.qc(3):x", ResultPlace{"/p/dir (1)/b.qc", 3}},
        {"/p/x(12):y.qc(7):text", ResultPlace{"/p/x(12):y.qc", 7}},
        // Lines longer than the old limit of 258 characters are read.
        {"/p/a.qc(40000):" + longText, ResultPlace{"/p/a.qc", 40000}},
        // Compiler messages in the Build pane have the same shape.
        {"/p/a.qc(5) : error: missing ;", ResultPlace{"/p/a.qc", 5}},
        {"/p/a.qc():x", ResultPlace{"/p/a.qc", 0}},
        {"/p/whole.qc", ResultPlace{"/p/whole.qc", 0}},
        {"/p/a.qc(99999999999):x", ResultPlace{"/p/a.qc", 0}},
        {"/p/missing.qc(3):x", std::nullopt},
        {"Searching for 'main'...", std::nullopt},
        {"a.qc(3):relative", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseResultLine(c.line, exists), c.place) << c.line;
}

TEST(ResultLine, AFolderIsNoFileToOpen) {
    FindTree tree;
    tree.Write("odd (name)/a.qc", "x\n");
    // Without a second argument the parser looks at the disk itself, so the file has to be written
    // first.
    EXPECT_EQ(ParseResultLine(tree.Path("odd (name)/a.qc") + "(1):x"), (ResultPlace{tree.Path("odd (name)/a.qc"), 1}));
    // The folder exists, so existence alone is not enough to make a place.
    EXPECT_EQ(ParseResultLine(tree.Path("odd (name)")), std::nullopt);
    // A FIFO is no file to open either: reading it would wait for a writer forever.
    const std::string fifo = tree.Path("odd (name)") + "/pipe.qc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ParseResultLine(fifo + "(3):x"), std::nullopt);
}

TEST(ResultLine, ADoubleClickOnAFoundLineOpensItsFileAtTheLine) {
    FindTree tree;
    const std::string longLine(300, 'q');
    tree.Write("odd (1)/a.qc", "one\ntwo\n" + longLine + " target\n");
    // Collects the search's lines in order; Run works on the calling thread, so they are complete
    // when it returns.
    class Lines : public workbench::FindOutput {
    public:
        void WriteLine(std::string line) override { lines.push_back(std::move(line)); }
        std::vector<std::string> lines;
    } output;
    std::atomic<bool> cancel{false};
    workbench::FileSearch(workbench::FindRequest{"target", "*.qc", tree.Root().string(), 1}, cancel, output).Run();
    // An opening line, the one hit and a closing line; only the middle one names a place.
    ASSERT_EQ(output.lines.size(), 3u);

    std::vector<std::pair<std::string, int>> opened;
    const auto open = [&](const std::string& path, int line) { opened.emplace_back(path, line); };
    EXPECT_TRUE(workbench::JumpToResultLine(output.lines[1], open));
    EXPECT_FALSE(workbench::JumpToResultLine(output.lines[0], open));
    EXPECT_FALSE(workbench::JumpToResultLine(output.lines[2], open));
    // The two refused lines must not have called open either, so a single entry remains.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(tree.Path("odd (1)/a.qc"), 3));
}
