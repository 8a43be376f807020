#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include "kovra/project/upload/emulator_thread.h"
#include "tests/project/upload/upload_fixture.h"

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

}  // namespace
