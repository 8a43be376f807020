/*
 * Checks the helpers that create, read and copy files and folders by running them on real files in
 * a ScratchFolder that each test builds for itself. Results are read back through Content or a
 * plain stream, so no helper vouches for its own output. Failures matter as much as successes: a
 * refused read has to leave the caller's string alone. The log test also uses the one log behind
 * GetLog, so it has to switch that log off and delete its file before it ends.
 */
#include "kovra/support/file_ops.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/support/log_file.h"
#include "hostile_files.h"
#include "kovra/support/path_tests.h"
#include "scratch_folder.h"

namespace {

// Reads in binary, so line ends and zero bytes come back unchanged. A file that cannot be opened
// gives an empty string, just as an empty file does.
std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileOps, CreateEmptyFileTruncates) {
    ScratchFolder folder;
    const std::string file = folder / "f.txt";
    ScratchFolder::Write(file, "old content");
    EXPECT_TRUE(CreateEmptyFile(file));
    EXPECT_EQ(Content(file), "");
    // Only the file is created, not the folder it should lie in.
    EXPECT_FALSE(CreateEmptyFile(folder / "missing/f.txt"));
}

TEST(FileOps, CreateFolderPath) {
    ScratchFolder folder;
    EXPECT_TRUE(CreateFolderPath(folder / "a/b/c"));
    EXPECT_TRUE(IsDirectory(folder / "a/b/c"));
    EXPECT_TRUE(CreateFolderPath(folder / "a/b/c/"));  // exists already; trailing slash
    EXPECT_TRUE(CreateFolderPath(folder / "x/"));
    EXPECT_TRUE(IsDirectory(folder / "x"));
    EXPECT_TRUE(CreateFolderPath("/"));  // the root exists and is a folder
    EXPECT_FALSE(CreateFolderPath(""));

    ScratchFolder::Write(folder / "file", "x");
    // Cleared first, so that the EEXIST read below can only have been set after this point.
    errno = 0;
    EXPECT_FALSE(CreateFolderPath(folder / "file"));
    EXPECT_EQ(errno, EEXIST);
    // Here the plain file stands in the middle of the path, where a folder is needed.
    EXPECT_FALSE(CreateFolderPath(folder / "file/sub"));
}

TEST(FileOps, ReadFileToStringRefusesHostileFilesPromptly) {
    using namespace std::chrono_literals;
    ScratchFolder folder;
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        // HostileFiles returns a reference to one static vector, so the address difference is the
        // entry's index: planted-0, planted-1 and so on. The entry's own name holds slashes and
        // could not be a file name.
        const std::string path = folder / ("planted-" + std::to_string(&hostile - HostileFiles().data()));
        ASSERT_TRUE(hostile.plant(path));
        // Both start values are the opposite of a refusal or would show a change: read has to be
        // set to false, and text has to survive untouched.
        std::string text = "before";
        bool read = true;
        ASSERT_TRUE(ReturnsWithin(20s, [&] { read = ReadFileToString(path, text); }));
        EXPECT_FALSE(read);
        EXPECT_EQ(text, "before");
    }
}

TEST(FileOps, ReadFileToString) {
    ScratchFolder folder;
    const std::string file = folder / "data.bin";
    // The length is given because the literal alone would end at its zero byte: 10 bytes before
    // it, the zero itself and 5 after it make 16.
    ScratchFolder::Write(file, std::string("text\r\nmore\0after", 16));
    std::string text = "previous";
    EXPECT_TRUE(ReadFileToString(file, text));
    EXPECT_EQ(text, "text\r\nmore");  // ends at the first zero byte
    text = "kept";
    EXPECT_FALSE(ReadFileToString(folder / "missing", text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(ReadFileToString(folder.Path(), text));  // a folder is no file to read
    EXPECT_EQ(text, "kept");
}

TEST(FileOps, CopyFileLogged) {
    ScratchFolder folder;
    ScratchFolder::Write(folder / "a", "new");
    ScratchFolder::Write(folder / "b", "old");
    CopyFileLogged(folder / "a", folder / "b");
    EXPECT_EQ(Content(folder / "b"), "new");
    try {
        CopyFileLogged(folder / "missing", folder / "c");
        // Reached only if nothing was thrown. FAIL returns from the test rather than throwing, so
        // the catch below cannot swallow it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed to copy");
    }
}

TEST(FileOps, CopyFolderTree) {
    ScratchFolder folder;
    const std::string source = folder / "src";
    std::filesystem::create_directories(source + "/sub/deeper");
    // A folder without files arrives only if folders are copied for their own sake, not just as
    // parents of files.
    std::filesystem::create_directories(source + "/empty");
    ScratchFolder::Write(source + "/top.txt", "top");
    ScratchFolder::Write(source + "/sub/mid.txt", "mid");
    ScratchFolder::Write(source + "/sub/deeper/low.txt", "low");

    EXPECT_TRUE(CopyFolder(source, folder / "dst"));
    EXPECT_EQ(Content(folder / "dst/top.txt"), "top");
    EXPECT_EQ(Content(folder / "dst/sub/mid.txt"), "mid");
    EXPECT_EQ(Content(folder / "dst/sub/deeper/low.txt"), "low");
    EXPECT_TRUE(IsDirectory(folder / "dst/empty"));

    EXPECT_TRUE(CopyFolder(source, folder / "dst/"));  // into an existing folder
    EXPECT_FALSE(CopyFolder(source, folder / "missing/parent"));  // only the last level is made
}

TEST(FileOps, CopyFolderLogsFilesThenFolders) {
    ScratchFolder folder;
    const std::string source = folder / "src";
    const std::string dest = folder / "dst";
    std::filesystem::create_directories(source + "/sub/deeper");
    std::filesystem::create_directories(source + "/empty");
    ScratchFolder::Write(source + "/top.txt", "top");
    ScratchFolder::Write(source + "/sub/mid.txt", "mid");
    ScratchFolder::Write(source + "/sub/deeper/low.txt", "low");

    CLogFile& log = GetLog();
    log.Open("copy-folder-test-" + std::to_string(::getpid()) + ".log");
    // Without time stamps the lines are the same in each run and can be compared as a whole.
    log.SetTimeStamps(0);
    const bool copied = CopyFolder(source, dest + "/");
    // Switched off before its file is read and deleted, so that later writes in this process do
    // not bring the file back.
    log.Enable(0);
    std::vector<std::string> lines;
    {
        // The inner block closes the stream before the file is removed.
        std::ifstream in(log.Path());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // The log lies outside the scratch folder, whose destructor would therefore not delete it.
    std::filesystem::remove(log.Path());

    EXPECT_TRUE(copied);
    // Files in the order of their source paths; folders parents first, each named without a
    // separator at its end.
    const std::vector<std::string> expected = {
        "Source -> Destination Files",
        source + "/sub/deeper/low.txt " + dest + "/sub/deeper/low.txt",
        source + "/sub/mid.txt " + dest + "/sub/mid.txt",
        source + "/top.txt " + dest + "/top.txt",
        "Source Dirs",
        source + "/empty",
        source + "/sub",
        source + "/sub/deeper",
        "Destination Dirs",
        dest + "/empty",
        dest + "/sub",
        dest + "/sub/deeper",
    };
    // Compares order and number of lines at once. For example, sub/deeper/low.txt precedes
    // sub/mid.txt because d sorts before m, while empty, having no files, shows up among the
    // folders only.
    EXPECT_EQ(lines, expected);
}

}  // namespace
