/*
 * Checks ReplaceFileAtomically by what it leaves on disk: content, permissions, links and the
 * number of entries in the folder. That count reveals a temporary file left behind without knowing
 * its name. Links get the closest look, since the FinalLink policy decides whether a link at the
 * final name is written through or replaced by a file.
 */
#include "kovra/support/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Opening follows links, so for a link this is the content of its target; IsLink tells the two
// cases apart.
std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Asks about the name itself without following it. A missing path or an error counts as no link.
bool IsLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(path, ec);
}

TEST(ReplaceFileAtomically, ReplacesTheFileKeepingItsPermissions) {
    ScratchFolder folder;
    const std::string file = folder / "f.txt";
    // Longer than the new content, so that writing over it without cutting it off would leave a
    // tail to be noticed.
    ScratchFolder::Write(file, "old content, longer than the new one");
    // Under the common umask of 022 a new file would get 0644, so finding 0640 afterwards shows
    // that the old mode was carried over.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const std::string bytes("new\0text", 8);
    const FileWriteResult written = ReplaceFileAtomically(file, bytes);
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(Content(file), bytes);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    // With no file to replace, one is made.
    ASSERT_TRUE(ReplaceFileAtomically(folder / "new.txt", "made").ok);
    EXPECT_EQ(Content(folder / "new.txt"), "made");
}

TEST(ReplaceFileAtomically, RefusesWhatItCannotReplaceLeavingNothingBehind) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "sub");
    // In turn: something that is no regular file, a folder, a file whose parent folder does not
    // exist, and an empty path.
    for (const std::string& path : {folder / "fifo", folder / "sub", folder / "missing/f.txt", std::string()}) {
        SCOPED_TRACE(path);
        const FileWriteResult written = ReplaceFileAtomically(path, "x");
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error.rfind("Cannot write the file " + path + ": ", 0), 0u) << written.error;
    }
    // The fifo and the folder are still there, and no temporary file has joined them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// A link at the final name and links planted at every name the temporary file could take (all
// those of the pattern are too many; the ones planted are those a predictable writer would use).
TEST(ReplaceFileAtomically, LinksNeverRedirectTheWrite) {
    for (const FinalLink policy : {FinalLink::WriteTarget, FinalLink::ReplaceLink}) {
        // Fresh folders for each policy, because a pass changes the link or its target.
        ScratchFolder project;
        ScratchFolder outside;
        // Every planted link leads here, so a write through any of them would change this content.
        const std::string secret = outside / "secret";
        ScratchFolder::Write(secret, "outside");
        const std::string chosen = outside / "chosen.qc";
        ScratchFolder::Write(chosen, "chosen");
        ASSERT_EQ(::symlink(chosen.c_str(), (project / "linked.qc").c_str()), 0);
        ScratchFolder::Write(project / "plain.qc", "plain");
        for (const char* planted : {"plain.qc.tmp", "plain.qc.kovra-save", ".plain.qc.XXXXXX", "plain.qc~"})
            ASSERT_EQ(::symlink(secret.c_str(), (project / planted).c_str()), 0);

        // The final name is a plain file here, so both policies have to give the same result.
        ASSERT_TRUE(ReplaceFileAtomically(project / "plain.qc", "saved", policy).ok);
        EXPECT_EQ(Content(project / "plain.qc"), "saved");
        EXPECT_FALSE(IsLink(project / "plain.qc"));

        ASSERT_TRUE(ReplaceFileAtomically(project / "linked.qc", "through", policy).ok);
        // Checked after both writes, so it covers the temporary files of each.
        EXPECT_EQ(Content(secret), "outside");
        if (policy == FinalLink::WriteTarget) {
            // The user chose the file the link leads to: that file is written, the link kept.
            EXPECT_TRUE(IsLink(project / "linked.qc"));
            EXPECT_EQ(Content(chosen), "through");
        } else {
            EXPECT_FALSE(IsLink(project / "linked.qc"));
            EXPECT_EQ(Content(chosen), "chosen");
            EXPECT_EQ(Content(project / "linked.qc"), "through");
        }
        // Nothing new beside the files but in the chosen file's folder either.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), fs::directory_iterator()), 2);
    }
}

TEST(ReplaceFileAtomically, AChainOfLinksIsFollowedToItsEndAndALoopRefused) {
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    ScratchFolder::Write(folder / "real/file", "old");
    // The target is relative and counts from the folder holding the link, not from the working
    // directory. The chain runs from second to first to real/file.
    ASSERT_EQ(::symlink("real/file", (folder / "first").c_str()), 0);
    ASSERT_EQ(::symlink("first", (folder / "second").c_str()), 0);
    // No policy is passed, and the default writes through the links: both are still links
    // afterwards.
    ASSERT_TRUE(ReplaceFileAtomically(folder / "second", "new").ok);
    EXPECT_EQ(Content(folder / "real/file"), "new");
    EXPECT_TRUE(IsLink(folder / "second"));
    EXPECT_TRUE(IsLink(folder / "first"));

    ASSERT_EQ(::symlink("loop-b", (folder / "loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", (folder / "loop-b").c_str()), 0);
    EXPECT_FALSE(ReplaceFileAtomically(folder / "loop-a", "x").ok);
    // A refused call must not have put a file in the link's place.
    EXPECT_TRUE(IsLink(folder / "loop-a"));
}

}  // namespace
