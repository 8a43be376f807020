#include "kovra/workbench/instance/kovra_service.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <mutex>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "kovra/workbench/instance/instance_trust.h"
#include "tests/workbench/scratch.h"

namespace {

using namespace std::chrono_literals;
using workbench::CKovraService;
using workbench::HandoffReply;
using workbench::ServiceSettings;

// The running instance's side: what it was asked to open, and how it answers. The answer is
// given from another thread, as the UI thread would give it.
class FakeFrame {
public:
    enum class Mode { Open, Fail, NeverAnswer };
    explicit FakeFrame(Mode mode = Mode::Open) : mode_(mode) {}
    ~FakeFrame() {
        for (std::thread& t : answers_) t.join();
    }

    workbench::OpenFileHandler Handler() {
        return [this](const std::string& path, HandoffReply reply) {
            std::lock_guard lock(mutex_);
            requests_.push_back(path);
            if (mode_ == Mode::NeverAnswer) {
                kept_.push_back(reply);  // holds the connection open without answering
                return;
            }
            answers_.emplace_back([reply, opened = mode_ == Mode::Open] { reply.Send(opened); });
        };
    }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    Mode mode_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<HandoffReply> kept_;
    std::vector<std::thread> answers_;
};

ServiceSettings SettingsIn(const Scratch& scratch, std::chrono::milliseconds wait = 1000ms) {
    ServiceSettings settings;
    settings.folder = scratch / "run";
    settings.ownUid = ::getuid();
    settings.answerWait = wait;
    return settings;
}

std::string MakeFile(const Scratch& scratch, const std::string& name) {
    const std::filesystem::path path = scratch / name;
    std::ofstream(path) << "int main() {}\n";
    return path.string();
}

TEST(KovraService, SecondInstanceHandsItsFileToTheFirstAndSucceedsOnceItIsOpen) {
    Scratch scratch;
    FakeFrame frame;
    CKovraService first(SettingsIn(scratch));
    ASSERT_TRUE(first.Start(frame.Handler()));

    // The folder is private and the socket only this user's.
    struct stat info {};
    ASSERT_EQ(::stat((scratch / "run").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const std::string file = MakeFile(scratch, "some.qc");
    const CKovraService second(SettingsIn(scratch));
    EXPECT_TRUE(second.SendOpenFilePath(file));
    EXPECT_EQ(frame.Requests(), std::vector<std::string>{file});

    // A path relative to the second instance's working folder reaches the first whole.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(scratch.Path());
    EXPECT_TRUE(second.SendOpenFilePath("some.qc"));
    std::filesystem::current_path(here);
    EXPECT_EQ(frame.Requests().back(), file);

    // Another hand-off on the same service works too.
    const std::string other = MakeFile(scratch, "other file.qc");
    EXPECT_TRUE(second.SendOpenFilePath(other));
    EXPECT_EQ(frame.Requests().size(), 3u);
}

TEST(KovraService, WithoutAnOpenedAnswerTheSecondInstanceOpensTheFileItself) {
    for (FakeFrame::Mode mode : {FakeFrame::Mode::Fail, FakeFrame::Mode::NeverAnswer}) {
        Scratch scratch;
        FakeFrame frame(mode);
        CKovraService first(SettingsIn(scratch, 300ms));
        ASSERT_TRUE(first.Start(frame.Handler()));
        const std::string file = MakeFile(scratch, "some.qc");
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(CKovraService(SettingsIn(scratch, 300ms)).SendOpenFilePath(file));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);  // gave up, did not hang
        EXPECT_EQ(frame.Requests().size(), 1u);
        first.Stop();
    }
}

TEST(KovraService, NoRunningInstanceMeansNoHandOff) {
    Scratch scratch;
    const std::string file = MakeFile(scratch, "some.qc");
    EXPECT_FALSE(CKovraService(SettingsIn(scratch)).SendOpenFilePath(file));

    // Also after a running instance stopped: its socket is gone.
    FakeFrame frame;
    {
        CKovraService first(SettingsIn(scratch));
        ASSERT_TRUE(first.Start(frame.Handler()));
    }
    EXPECT_FALSE(std::filesystem::exists(scratch / "run" / "instance.sock"));
    EXPECT_FALSE(CKovraService(SettingsIn(scratch)).SendOpenFilePath(file));
    EXPECT_TRUE(frame.Requests().empty());
}

TEST(KovraService, OnlyOneInstanceListensAndALeftOverSocketIsReplaced) {
    Scratch scratch;
    FakeFrame frame;
    CKovraService first(SettingsIn(scratch));
    ASSERT_TRUE(first.Start(frame.Handler()));
    CKovraService second(SettingsIn(scratch));
    EXPECT_FALSE(second.Start(frame.Handler()));
    first.Stop();

    // A socket file nobody listens on (a crashed instance) does not keep the next one out.
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = second.SocketPath().string();
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(second.SocketPath()));
    EXPECT_TRUE(second.Start(frame.Handler()));
    EXPECT_TRUE(CKovraService(SettingsIn(scratch)).SendOpenFilePath(MakeFile(scratch, "a.qc")));
}

// Paths that are not handed over: the sender refuses them before connecting, and a running
// instance that receives them anyway (from a program of this user that skips the sender's
// checks) answers "refused" and opens nothing.
TEST(KovraService, RefusesFoldersOverLongPathsFifosAndMissingFiles) {
    Scratch scratch;
    FakeFrame frame;
    CKovraService first(SettingsIn(scratch));
    ASSERT_TRUE(first.Start(frame.Handler()));
    const std::string fifo = (scratch / "pipe.qc").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string regular = MakeFile(scratch, "real.qc");

    const std::vector<std::pair<const char*, std::string>> refused{
        {"folder", scratch.Path().string()},
        {"over-long", "/" + std::string(workbench::kMaxHandoffBytes + 10, 'a')},
        {"fifo", fifo},
        {"missing", (scratch / "missing.qc").string()},
        {"relative, not found here", "real.qc"},
        {"empty", ""},
        {"embedded zero", regular + std::string(1, '\0') + "x"},
    };
    const CKovraService sender(SettingsIn(scratch));
    for (const auto& [name, path] : refused) {
        EXPECT_FALSE(sender.SendOpenFilePath(path)) << name;

        // The raw message, straight to the socket.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socketPath = first.SocketPath().string();
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << name;
        // An empty message would be no message at all: send a lone zero instead.
        const std::string message = path.empty() ? std::string(1, '\0') : path;
        ASSERT_EQ(::send(fd, message.data(), message.size(), MSG_NOSIGNAL), static_cast<ssize_t>(message.size()))
            << name;
        char answer = 0;
        EXPECT_EQ(::recv(fd, &answer, 1, 0), 1) << name;
        EXPECT_EQ(answer, '0') << name;
        ::close(fd);
    }
    EXPECT_TRUE(frame.Requests().empty());
    // The service still serves a good request afterwards.
    EXPECT_TRUE(sender.SendOpenFilePath(regular));
}

TEST(KovraService, AListenerOfAnotherUserIsNotTrusted) {
    Scratch scratch;
    FakeFrame frame;
    CKovraService first(SettingsIn(scratch));
    ASSERT_TRUE(first.Start(frame.Handler()));
    // A sender that expects another user at the other end (as the running instance would look
    // to it when that instance belongs to someone else) hands nothing over.
    ServiceSettings stranger = SettingsIn(scratch);
    stranger.ownUid = ::getuid() + 1;
    EXPECT_FALSE(CKovraService(stranger).SendOpenFilePath(MakeFile(scratch, "a.qc")));
    EXPECT_TRUE(frame.Requests().empty());
}

}  // namespace
