#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include <future>

#include "kovra/project/upload/emulator_thread.h"
#include "tests/project/upload/upload_fixture.h"
#include "tests/simgate/test_support.h"

namespace {

using namespace std::chrono_literals;
using upload_test::UploadFixture;

// Catches what the thread writes to std::cout for the length of a test.
class CoutCapture {
public:
    CoutCapture() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(saved_); }

private:
    std::stringstream text_;
    std::streambuf* saved_;
};

bool WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class EmulatorThread : public UploadFixture {};

TEST_F(EmulatorThread, IsBusyWhileAnUploadRunsAndIdleAfterIt) {
    CoutCapture capture;
    upload::CEmulatorThread thread(std::make_unique<upload::PortCalls>(Ports()));
    thread.Start();
    EXPECT_FALSE(thread.IsBusy());
    job.launch = true;
    thread.Post(job);
    EXPECT_TRUE(thread.IsBusy());  // queued counts as busy: Build must not start another
    ASSERT_TRUE(WaitUntil([&] { return !thread.IsBusy(); }, 20s));
    EXPECT_EQ(fake.Device().Launches().size(), 1u);
}

TEST_F(EmulatorThread, StopCutsAnUploadShortWithoutWaitingForItsPause) {
    CoutCapture capture;
    upload::CEmulatorThread thread(std::make_unique<upload::PortCalls>(Ports()));
    thread.Start();
    thread.Post(job);
    ASSERT_TRUE(WaitUntil([&] { return fake.ConnectionsAccepted() >= 2; }, 10s));  // in the launcher pause
    thread.Stop();
    // Had the pause run out, the program would have been installed before the join returned.
    EXPECT_FALSE(fake.Device().FindDatabase("SampleApp"));
    thread.Post(job);  // ignored once stopped
    EXPECT_FALSE(thread.IsBusy());
}

// Closing the program while the upload waits on an emulator that never answers, or never
// completes the connection: the thread ends at once instead of waiting out the link's time-outs.
TEST_F(EmulatorThread, StopEndsAnUploadWaitingOnAnEmulatorThatDoesNotAnswer) {
    CoutCapture capture;
    fake.SetFault(fake_emulator::Fault::NeverReply);
    simgate_test::FullBacklogPort hanging;
    ASSERT_TRUE(hanging.IsFull());
    struct Case {
        const char* name;
        simgate::EmulatorPorts ports;
        std::function<bool()> waiting;
    };
    const Case cases[] = {
        {"never-reply", Ports(), [&] { return !fake.Packets().empty(); }},
        {"full backlog", {hanging.Port(), hanging.Port()}, [] { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        upload::CEmulatorThread thread(std::make_unique<upload::PortCalls>(c.ports));
        thread.Start();
        thread.Post(job);
        ASSERT_TRUE(WaitUntil([&] { return thread.IsBusy() && c.waiting(); }, 10s));
        auto stopped = std::async(std::launch::async, [&] { thread.Stop(); });
        // Far below one reply time-out (5 s), let alone the upload's sum of them.
        ASSERT_EQ(stopped.wait_for(1500ms), std::future_status::ready);
        EXPECT_FALSE(thread.IsBusy());
    }
}

}  // namespace
