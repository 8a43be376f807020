/*
 * Runs each test over its own temporary folder, project service and main frame. The constructor
 * prepares the folder, the profile and the studio; a test then calls MakeFrame, and MakeSample if
 * it needs a project. The frame borrows the studio, prompts and dialogs by pointer, so the studio
 * must outlive it. The build helpers read the output pane as text.
 */
#include "tests/workbench/frame/frame_fixture.h"

#include <unistd.h>

#include <sstream>

#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"

namespace frametest {

namespace fs = std::filesystem;

FrameTest::FrameTest()
    : tmp(fs::temp_directory_path() /
          ("kovra-frame-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // A reused process id could bring back a folder that an earlier run left behind.
    fs::remove_all(tmp);
    fs::create_directories(tmp / "projects");
    SetProfileFolder(tmp / "config");
    MakeStudio(KOVRA_STAGE_DIR);
}

FrameTest::~FrameTest() {
    // The frame goes first because it holds a raw pointer to the studio.
    CloseFrame();
    studio.reset();
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(tmp, ec);
}

void FrameTest::MakeStudio(const fs::path& programFolder) {
    studio.reset();
    studio = std::make_unique<CDevStudio>(programFolder);
    studio->CreateOptions();
    // No test reaches for an emulator on the real ports; the upload tests switch it back on.
    studio->GetOptions()->SetBool(kOptAutoEmulatorUpload, false);
}

workbench::CMainFrame& FrameTest::MakeFrame(std::unique_ptr<upload::EmulatorCalls> emulator) {
    workbench::FrameSetup setup;
    setup.studio = studio.get();
    setup.prompts = &prompts;
    setup.dialogs = &dialogs;
    setup.emulator = std::move(emulator);
    frame = new workbench::CMainFrame(std::move(setup));
    // EXPECT, since ASSERT's bare return does not compile in a function that returns a reference.
    EXPECT_TRUE(guitest::ShowAndActivate(frame));
    guitest::Pump();
    return *frame;
}

void FrameTest::CloseFrame() {
    if (!frame) return;
    frame->CloseFrame(true);
    frame = nullptr;
    guitest::Pump();
}

std::string FrameTest::MakeSample(const std::string& name) {
    studio->GetWizard().DiscoverWizards();
    studio->GetWizard().SelectWizard(0);
    studio->ProjectNew(name, (tmp / "projects").string());
    // Composed, not checked on disk: "Sample" gives projects/Sample/Sample.qen under tmp.
    return (tmp / "projects" / name / (name + ".qen")).string();
}

std::string FrameTest::BuildText() const {
    return frame && frame->Output() ? frame->Output()->BuildPane()->GetValue().utf8_string() : std::string();
}

std::vector<std::string> FrameTest::BuildLines() const {
    std::vector<std::string> lines;
    std::istringstream in(BuildText());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool FrameTest::WaitForBuildLine(const std::string& prefix, int seconds) const {
    return guitest::WaitFor(
        [&] {
            // The pane is read anew on each poll, and the prefix must match at a line's start.
            for (const auto& line : BuildLines())
                if (line.rfind(prefix, 0) == 0) return true;
            return false;
        },
        std::chrono::seconds(seconds));
}

}  // namespace frametest
