/*
 * Checks the three questions asked before a file is handed between instances: which user is at the
 * other end of the socket, whether the folder is private to that user, and whether the path names
 * a file that may be opened. Real sockets, folders and links are used. The expected user id is a
 * parameter, so getuid() + 1 plays another user without a second account.
 */
#include "kovra/workbench/instance/instance_trust.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "kovra/support/openable_file.h"
#include "tests/workbench/scratch.h"

namespace {

// This process made both ends of the pair, so the system reports its own user id as the peer's.
TEST(InstanceTrust, ThePeerMustBeThisUser) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    EXPECT_EQ(workbench::PeerUid(ends[0]), ::getuid());
    EXPECT_TRUE(workbench::IsTrustedPeer(ends[0], ::getuid()));
    EXPECT_FALSE(workbench::IsTrustedPeer(ends[0], ::getuid() + 1));
    ::close(ends[0]);
    ::close(ends[1]);
    // A descriptor that is no socket tells no user.
    EXPECT_FALSE(workbench::IsTrustedPeer(-1, ::getuid()));
}

TEST(InstanceTrust, TheFolderMustBePrivateToThisUserAndNoLink) {
    Scratch scratch;
    const std::filesystem::path folder = scratch / "run";
    EXPECT_FALSE(workbench::IsTrustedInstanceFolder(folder, ::getuid()));  // missing
    ASSERT_TRUE(workbench::PrepareInstanceFolder(folder, ::getuid()));
    EXPECT_TRUE(workbench::IsTrustedInstanceFolder(folder, ::getuid()));
    EXPECT_FALSE(workbench::IsTrustedInstanceFolder(folder, ::getuid() + 1));
    EXPECT_FALSE(workbench::PrepareInstanceFolder(folder, ::getuid() + 1));

    // A folder others may enter is not trusted until it is made private again.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    // The owner is still right here; mode 0755 alone fails the check. Preparing an existing folder
    // therefore has to reset its mode, not just create what is missing.
    EXPECT_FALSE(workbench::IsTrustedInstanceFolder(folder, ::getuid()));
    EXPECT_TRUE(workbench::PrepareInstanceFolder(folder, ::getuid()));

    // A link to a private folder is not the folder.
    const std::filesystem::path link = scratch / "link";
    std::filesystem::create_directory_symlink(folder, link);
    // The link's target has just passed the same check, so the path itself must be examined
    // without following it.
    EXPECT_FALSE(workbench::IsTrustedInstanceFolder(link, ::getuid()));
    EXPECT_FALSE(workbench::PrepareInstanceFolder(link, ::getuid()));

    // A file in the folder's place is refused.
    std::ofstream(scratch / "file") << "x";
    EXPECT_FALSE(workbench::PrepareInstanceFolder(scratch / "file", ::getuid()));
}

// Links are judged by their target here, unlike the instance folder, where a link is refused.
TEST(OpenableFile, OnlyRegularFilesOpen) {
    Scratch scratch;
    const std::string file = (scratch / "a.qc").string();
    std::ofstream(file) << "x";
    const std::string fifo = (scratch / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = (scratch / "link.qc").string();
    std::filesystem::create_symlink(file, link);

    EXPECT_TRUE(IsOpenableRegularFile(file));
    EXPECT_TRUE(IsOpenableRegularFile(link));  // a link to a regular file is that file
    // Opening a pipe for reading can block until a writer comes, so it must be refused by its
    // type, without a blocking open.
    EXPECT_FALSE(IsOpenableRegularFile(fifo));
    EXPECT_FALSE(IsOpenableRegularFile(scratch.Path().string()));
    EXPECT_FALSE(IsOpenableRegularFile((scratch / "missing").string()));
    EXPECT_FALSE(IsOpenableRegularFile("/dev/null"));
    EXPECT_FALSE(IsOpenableRegularFile(""));
    // C file calls stop at the zero byte and would find the existing a.qc, so the string's full
    // length has to be checked.
    EXPECT_FALSE(IsOpenableRegularFile(file + std::string(1, '\0')));

    EXPECT_TRUE(workbench::IsAcceptableHandoffPath(file));
    // A bare name depends on the working folder, which may differ between the two instances.
    EXPECT_FALSE(workbench::IsAcceptableHandoffPath("a.qc"));
}

}  // namespace
