/*
 * Runs the build command in a real frame and follows the upload that a finished build starts, with
 * a fake emulator at the other end of the ports. The frame gets its port calls when it is made;
 * the sample and the two options must be in place before kBuild. The upload runs on a worker, so
 * the tests wait for build lines and for the busy flag to clear before they look at results.
 */
#include <gtest/gtest.h>

#include "kovra/project/ide_options.h"
#include "kovra/project/upload/emulator_thread.h"
#include "kovra/workbench/frame/command_ids.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace {

using namespace workbench;
using frametest::FrameTest;

// Port 0 asks for any free port, so the tests read the real numbers back through Port(0) and
// Port(1).
fake_emulator::FakeEmulatorOptions FreePorts() {
    fake_emulator::FakeEmulatorOptions options;
    options.ports = {0, 0};
    return options;
}

class Upload : public FrameTest {
protected:
    void AutoUpload() {
        studio->GetOptions()->SetBool(kOptAutoEmulatorUpload, true);
        studio->GetOptions()->SetBool(kOptAutoEmulatorLaunch, true);
    }
};

TEST_F(Upload, ABuildIsUploadedAndLaunchedWithTheProgressLinesAndBuildWaitsForIt) {
    fake_emulator::FakeEmulator fake(FreePorts());
    CMainFrame& main = MakeFrame(std::make_unique<upload::PortCalls>(simgate::EmulatorPorts{fake.Port(0), fake.Port(1)}));
    MakeSample();
    AutoUpload();
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    // The upload is queued at once: Build waits until it is done.
    EXPECT_TRUE(main.CurrentState().emulatorBusy);
    EXPECT_FALSE(main.RunCommand(cmd::kBuild));
    // The launch line is the last one written, so the eight before it are there too. The worker
    // may still be busy at that moment, hence the second wait; without it the final kBuild could
    // be refused.
    ASSERT_TRUE(WaitForBuildLine("Launching Application ... ", 20)) << BuildText();
    ASSERT_TRUE(guitest::WaitFor([&] { return !main.Emulator().IsBusy(); }, std::chrono::seconds(10)));

    const auto lines = BuildLines();
    // Four lines up to "Build completed", then five from the upload: three installs, the timing
    // and the launch.
    ASSERT_EQ(lines.size(), 9u) << BuildText();
    EXPECT_EQ(lines[3], "Build completed");
    const std::string program = std::string(KOVRA_STAGE_DIR) + "/";
    EXPECT_EQ(lines[4], "Installing debug runtime on emulator: '" + program + "QuillmaxRt-debug.prc'");
    EXPECT_EQ(lines[5], "Installing mathlib on emulator: '" + program + "mathlib.prc'");
    EXPECT_EQ(lines[6], "Installing on emulator: '" + studio->GetOutputPath() + "'");
    // rfind with position 0 matches only at the start of the line; the measured time after the
    // bracket is left out of the comparison.
    EXPECT_EQ(lines[7].rfind("Uploaded files to PalmOS Emulator completed in [", 0), 0u) << lines[7];
    ASSERT_EQ(fake.Device().Launches().size(), 1u);
    EXPECT_EQ(lines[8], "Launching Application ... " + fake.Device().Launches()[0].name);
    EXPECT_EQ(fake.Device().FindDatabase("QuillmaxRT")->version, 16);
    EXPECT_TRUE(fake.Device().FindDatabase("MathLib"));
    EXPECT_TRUE(main.RunCommand(cmd::kBuild));
}

TEST_F(Upload, WithNoEmulatorTheMessageAppearsAndTheProgramEndsAtOnce) {
    // Starting and stopping a fake yields port numbers where nothing listens any more; they are
    // read before Stop.
    fake_emulator::FakeEmulator gone(FreePorts());
    const simgate::EmulatorPorts ports{gone.Port(0), gone.Port(1)};
    gone.Stop();
    CMainFrame& main = MakeFrame(std::make_unique<upload::PortCalls>(ports));
    MakeSample();
    AutoUpload();
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    ASSERT_TRUE(WaitForBuildLine("The PalmOS Emulator is not detected to be running!", 20)) << BuildText();
    ASSERT_TRUE(WaitForBuildLine("Please read the \"Quillmax Basics->Getting Started\" section", 5));
    // Another upload queued, then the window closes: the worker is stopped and joined.
    main.Emulator().Post(upload::UploadJob{true, false, "x", studio->GetOutputPath(), "/nowhere/"});
    CloseFrame();
    SUCCEED();
}

}  // namespace
