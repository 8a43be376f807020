// A hand-off reaching a real frame: the file is taken on the UI thread, the second instance
// learns of it, and the frame comes back from the task bar.
#include "kovra/workbench/instance/handoff_event.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include "tests/workbench/scratch.h"
#include "tests/gui_support/gui_test.h"

namespace {

using namespace std::chrono_literals;

class HandoffWindowTest : public ::testing::Test {
protected:
    HandoffWindowTest() {
        frame_ = new wxFrame(nullptr, wxID_ANY, "running instance");
        frame_->Show();
        frame_->Bind(KOVRA_OPEN_HANDED_FILE, [this](workbench::HandoffEvent& event) {
            EXPECT_EQ(std::this_thread::get_id(), uiThread_);
            if (!workbench::TakeHandedFile(event)) return;
            // The frame opens the file later, once no dialog is up; here it only notes it.
            opened_.push_back(event.GetPath());
            workbench::BringForward(*frame_);
        });
        settings_.folder = scratch_ / "run";
        settings_.ownUid = ::getuid();
        service_ = std::make_unique<workbench::CKovraService>(settings_);
        EXPECT_TRUE(service_->Start(workbench::PostHandoffsTo(frame_)));
    }
    ~HandoffWindowTest() override {
        service_->Stop();  // before the frame goes
        frame_->Destroy();
        guitest::Pump();
    }

    // The second instance runs on its own thread while this one keeps its event loop going.
    bool SendFromSecondInstance(const std::string& path) {
        auto sent = std::async(std::launch::async, [this, path] {
            return workbench::CKovraService(settings_).SendOpenFilePath(path);
        });
        EXPECT_TRUE(guitest::WaitFor([&] { return sent.wait_for(0ms) == std::future_status::ready; }, 10s));
        return sent.get();
    }

    Scratch scratch_;
    wxFrame* frame_ = nullptr;
    workbench::ServiceSettings settings_;
    std::unique_ptr<workbench::CKovraService> service_;
    std::vector<std::string> opened_;
    std::thread::id uiThread_ = std::this_thread::get_id();
};

TEST_F(HandoffWindowTest, TheRunningFrameTakesTheFileAndComesForward) {
    const std::string file = (scratch_ / "some.qc").string();
    std::ofstream(file) << "x";
    // Hidden rather than minimised: without a window manager a frame is never minimised.
    ASSERT_TRUE(guitest::WaitFor([&] { return frame_->IsShownOnScreen(); }));
    frame_->Hide();
    ASSERT_TRUE(guitest::WaitFor([&] { return !frame_->IsShown(); }));

    EXPECT_TRUE(SendFromSecondInstance(file));
    EXPECT_EQ(opened_, std::vector<std::string>{file});
    EXPECT_TRUE(guitest::WaitFor([&] { return frame_->IsShown() && !frame_->IsIconized(); }));
}



}  // namespace
