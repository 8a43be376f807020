/*
 * Checks that ReadRegularFile hands over the exact bytes of a regular file up to a given limit,
 * and otherwise fails with no bytes and a message naming the path. The hostile files are read
 * under a deadline, so a read that blocks fails the test.
 */
#include "kovra/support/file_read.h"

#include <sys/stat.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "hostile_files.h"
#include "scratch_folder.h"

namespace {

using namespace std::chrono_literals;

TEST(ReadRegularFile, ReadsEveryByteOfARegularFileAndOfALinkToOne) {
    ScratchFolder folder;
    // Ten bytes: 3, a zero byte, 3, two for the line end and one that is not valid UTF-8.
    const std::string bytes("one\0two\r\n\xff", 10);
    ScratchFolder::Write(folder / "f.bin", bytes);
    ASSERT_EQ(::symlink((folder / "f.bin").c_str(), (folder / "link").c_str()), 0);
    for (const std::string& path : {folder / "f.bin", folder / "link"}) {
        // The limit equals the file's size, so a file exactly at the limit is still read.
        const FileReadResult read = ReadRegularFile(path, 10);
        EXPECT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.bytes, bytes);
    }
}

TEST(ReadRegularFile, RefusesWhatIsNoReadableRegularFileNamingIt) {
    ScratchFolder folder;
    ScratchFolder::Write(folder / "eleven.txt", "eleven byte");
    struct Case {
        std::string path;
        std::uint64_t limit;
        std::string why;
    };
    // The file has 11 bytes, one more than the limit of 10. The last path ends in a zero byte: a C
    // call would stop there and open the existing eleven.txt, so the path has to be refused before
    // that.
    const Case cases[] = {
        {folder / "missing", 100, "No such file or directory"},
        {folder.Path(), 100, "not a regular file"},
        {folder / "eleven.txt", 10, "larger than 10 bytes"},
        {folder / "eleven.txt" + std::string(1, '\0'), 100, "not a valid path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileReadResult read = ReadRegularFile(c.path, c.limit);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.bytes.empty());
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(read.error.rfind("Cannot read the file " + c.path + ": ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
    }
}

TEST(ReadRegularFile, RefusesHostileFilesPromptly) {
    ScratchFolder folder;
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        const std::string path = folder / ("planted-" + std::to_string(&hostile - HostileFiles().data()));
        ASSERT_TRUE(hostile.plant(path));
        FileReadResult read;
        // The sparse file is regular and readable, so its size has to be what refuses it.
        ASSERT_TRUE(ReturnsWithin(20s, [&] { read = ReadRegularFile(path, kMaxProjectFileBytes); }));
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    }
}

}  // namespace
