/*
 * Checks how paths are split, classified and tested against the file system. The tests of path
 * text mostly need no files; those of existence, kind and write permission build theirs in a
 * ScratchFolder. Whether a file counts as read-only depends on the user running the tests, so that
 * test takes one of two ways.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "kovra/support/path_parts.h"
#include "kovra/support/path_tests.h"
#include "kovra/support/path_text.h"
#include "scratch_folder.h"

namespace {

TEST(PathParts, SplitTable) {
    // The folder keeps its final slash and the extension its dot. Only the last dot of the last
    // part counts: archive.tar.gz splits into archive.tar and .gz, while the dot in /a.b/noext is
    // ignored. A name that starts with its only dot is all extension.
    const struct {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/home/dev/app/main.qc", "/home/dev/app/", "main", ".qc"},
        {"main.qc", "", "main", ".qc"},
        {"/home/dev/app/", "/home/dev/app/", "", ""},
        {"/a.b/noext", "/a.b/", "noext", ""},
        {"archive.tar.gz", "", "archive.tar", ".gz"},
        {".hidden", "", "", ".hidden"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        CPathParts parts(c.path);
        EXPECT_EQ(parts.GetDrive(), "") << c.path;
        EXPECT_EQ(parts.GetDir(), c.dir) << c.path;
        EXPECT_EQ(parts.GetFileName(), c.name) << c.path;
        EXPECT_EQ(parts.GetExt(), c.ext) << c.path;
    }
    CPathParts parts("/x/y.z");
    // Parts left from the earlier path must not survive a refused one.
    EXPECT_FALSE(parts.Split(nullptr));
    EXPECT_EQ(parts.GetDir(), "");
    EXPECT_EQ(parts.GetFileName(), "");
    // 1 + 300 + 9 = 310 bytes, cut to 259; Split still reports success.
    const std::string longPath = "/" + std::string(300, 'd') + "/file.txt";
    EXPECT_TRUE(parts.Split(longPath.c_str()));
    EXPECT_EQ(parts.GetPath().size(), 259u);
    // A two-byte character across the cut is left out whole.
    const std::string wide = std::string(258, 'a') + "\xc3\xa9z";
    // The character takes bytes 259 and 260, so the limit of 259 would split it and only the 258
    // letters remain.
    EXPECT_TRUE(parts.Split(wide.c_str()));
    EXPECT_EQ(parts.GetPath(), std::string(258, 'a'));
    // Here 257 + 2 is exactly 259: the character stays and only the z is lost.
    const std::string fits = std::string(257, 'a') + "\xc3\xa9z";
    EXPECT_TRUE(parts.Split(fits.c_str()));
    EXPECT_EQ(parts.GetPath(), std::string(257, 'a') + "\xc3\xa9");
}

TEST(PathText, Functions) {
    // Unlike GetDir of CPathParts, this leaves out the final separator.
    EXPECT_EQ(DirOfPath("/home/dev/main.qc"), "/home/dev");
    EXPECT_EQ(DirOfPath("main.qc"), "");
    EXPECT_EQ(DirOfPath("/main.qc"), "");

    std::string text = "C:/Program Files/x";
    EXPECT_TRUE(StripPrefixNoCase(text, "c:/program files"));
    EXPECT_EQ(text, "/x");
    // The prefix is longer than the text, and a failed match leaves the text as it was.
    EXPECT_FALSE(StripPrefixNoCase(text, "/xy"));
    EXPECT_EQ(text, "/x");
    EXPECT_TRUE(StripPrefixNoCase(text, ""));

    EXPECT_TRUE(IsAbsolutePath("/home/dev"));
    EXPECT_TRUE(IsAbsolutePath("//server/share"));
    EXPECT_FALSE(IsAbsolutePath("home/dev"));
    EXPECT_FALSE(IsAbsolutePath(""));
    EXPECT_FALSE(IsAbsolutePath("C:\\dev"));  // no drives here
}

TEST(PathText, ModuleDirIsTheProgramsFolder) {
    const std::string dir = GetModuleDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    // Compares the folders themselves, not their spelling, so a link or another way of writing the
    // path does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(dir, KOVRA_STAGE_DIR));
}

TEST(PathText, FileNameOfAnOpenableFile) {
    ScratchFolder folder;
    ScratchFolder::Write(folder / "Main.QC", "x");
    // The name keeps its case. The file has to exist, as the errors below show.
    EXPECT_EQ(GetFileNameOfPath(folder / "Main.QC"), "Main.QC");
    EXPECT_THROW(GetFileNameOfPath(folder / "missing.qc"), std::system_error);
    EXPECT_THROW(GetFileNameOfPath(folder.Path()), std::system_error);  // a folder is no file
}

TEST(PathTests, ExistenceAndKind) {
    ScratchFolder folder;
    const std::string file = folder / "file.txt";
    ScratchFolder::Write(file, "x");
    const std::string missing = folder / "missing";
    for (const std::string& p : {file, folder.Path()}) {
        EXPECT_TRUE(PathExists(p));
        EXPECT_TRUE(PathExistsCStr(p.c_str()));
    }
    EXPECT_FALSE(PathExists(missing));
    EXPECT_FALSE(PathExistsCStr(nullptr));
    EXPECT_FALSE(PathExists(""));
    EXPECT_TRUE(IsDirectory(folder.Path()));
    EXPECT_TRUE(DirExists(folder.Path()));
    EXPECT_FALSE(IsDirectory(file));
    EXPECT_FALSE(DirExists(missing));
    EXPECT_TRUE(IsExistingFile(file));
    EXPECT_FALSE(IsExistingFile(folder.Path()));
    EXPECT_FALSE(IsExistingFile(missing));
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(folder.Path()));

    EXPECT_FALSE(IsReadOnlyFile(file));
    ::chmod(file.c_str(), 0444);
    // This has to hold for the superuser too, who may write despite mode 0444, so the mode counts
    // as well as what the user can do.
    EXPECT_TRUE(IsReadOnlyFile(file));
    EXPECT_FALSE(IsReadOnlyFile(missing));
}

// A file whose owner may write it, but this user may not: the project could never be saved, and
// the open must warn. Run as another user than the file's owner (the superuser can write
// anything, so it tests through a child that gives up its rights).
TEST(PathTests, AFileThisUserCannotWriteIsReadOnlyWhateverItsOwnerMay) {
    if (::getuid() != 0) {
        // Makes sure of the precondition: an ordinary user, and a file that user cannot write.
        ASSERT_EQ(::access("/etc/passwd", W_OK), -1);
        EXPECT_TRUE(IsReadOnlyFile("/etc/passwd"));
        return;
    }
    ScratchFolder folder;
    const std::string file = folder / "theirs.qen";
    ScratchFolder::Write(file, "x");
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(file.c_str(), 0644);
    // The modes let every user reach and read the file, but only the owner write it. For the owner
    // it is not read-only, so a different answer in the child comes from the change of user.
    ASSERT_FALSE(IsReadOnlyFile(file));
    // Rights given up with setuid cannot be regained, so this happens in a child and the test
    // program keeps its own.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, because after setuid the process may no longer change it. Code 2
        // tells a failed change apart from a wrong answer, which is 1. Leaving through _exit runs
        // no destructors, so the child does not delete the folder its parent still uses.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::_exit(IsReadOnlyFile(file) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False if a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PathTests, ValidProjectPaths) {
    // A valid path is absolute, lies in an existing folder and has a name before the extension
    // .qen, whose case does not matter.
    ScratchFolder folder;
    EXPECT_TRUE(IsValidProjectPath((folder / "app.qen").c_str()));
    EXPECT_TRUE(IsValidProjectPath((folder / "App.QEN").c_str()));  // need not exist
    EXPECT_FALSE(IsValidProjectPath((folder / "app.qc").c_str()));
    EXPECT_FALSE(IsValidProjectPath((folder / ".qen").c_str()));
    EXPECT_FALSE(IsValidProjectPath((folder / "missing/app.qen").c_str()));
    EXPECT_FALSE(IsValidProjectPath("app.qen"));
    EXPECT_FALSE(IsValidProjectPath(nullptr));
}

}  // namespace
