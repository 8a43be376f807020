// Closing the program: Exit and SIGTERM take one road, ask what Exit asks, never destroy the
// frame inside a dialog's loop, and files handed over meanwhile wait until no list is walked.
#include <gtest/gtest.h>

#include <unistd.h>
#include <wx/dialog.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>

#include <csignal>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "kovra/model/core/defined.h"
#include "kovra/project/ide_options.h"
#include "kovra/workbench/app/end_signals.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/instance/handoff_event.h"
#include "kovra/workbench/instance/kovra_service.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace workbench;

constexpr const char* kProjectQuestion = "Do you want to save the current active project?";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

enum class Road { Exit, Signal };
enum class Project { None, Clean, Modified };

class Closing : public frametest::FrameTest {
protected:
    Closing() {
        CatchEndSignals();
        watch_ = std::make_unique<EndSignalWatch>([this](int signal) {
            ++signalsTaken_;
            if (frame) frame->EndBySignal(signal);
        });
    }
    ~Closing() override {
        if (service_) service_->Stop();
        if (frame && Gone()) frame = nullptr;
    }

    // The frame is going, or gone already when the loop that closed it also deleted it.
    bool Gone() const { return frame && (GetMainFrame() != frame || wxTheApp->IsScheduledForDestruction(frame)); }

    // Closes along the road; true once the frame is going, false when it stays.
    bool Close(Road road) {
        if (road == Road::Exit) {
            frame->RunCommand(cmd::kAppExit);
            return Gone();
        }
        const int taken = signalsTaken_;
        std::raise(SIGTERM);
        guitest::WaitFor([&] { return Gone() || (signalsTaken_ > taken && frame->Gate().Waiting() == 0); }, 5s);
        return Gone();
    }

    // Renames the project's first form: the model then differs from the file.
    void ModifyProject() {
        for (int id = 1000; id < 1100; ++id)
            if (ui::Defined* object = studio->GetPtr(id); object && !object->Name().empty()) {
                object->SetString(ui::kPropName, "renamedByTheTest");
                ASSERT_TRUE(studio->IsProjectModified());
                return;
            }
        FAIL() << "no named object in the sample";
    }

    // A source file of no project, open in an editor, typed into.
    std::string EditLoose(const std::string& name) {
        const std::string path = (tmp / name).string();
        std::ofstream(path) << "int x;\n";
        EXPECT_TRUE(frame->Documents().Open(path));
        auto* editor = dynamic_cast<wxStyledTextCtrl*>(frame->DocumentBook()->GetCurrentPage());
        EXPECT_NE(editor, nullptr);
        if (editor) editor->AppendText("// typed\n");
        return path;
    }

    // The running instance's side of the hand-off, feeding this frame.
    void Listen() {
        settings_.folder = tmp / "run";
        settings_.ownUid = ::getuid();
        service_ = std::make_unique<CKovraService>(settings_);
        ASSERT_TRUE(service_->Start(PostHandoffsTo(frame)));
    }
    // A second instance hands the file over; the event loop runs until it has its answer.
    bool HandOver(const std::string& path) {
        auto sent = std::async(std::launch::async, [this, path] { return CKovraService(settings_).SendOpenFilePath(path); });
        EXPECT_TRUE(guitest::WaitFor([&] { return sent.wait_for(0ms) == std::future_status::ready; }, 10s));
        return sent.get();
    }

    std::unique_ptr<EndSignalWatch> watch_;
    int signalsTaken_ = 0;
    ServiceSettings settings_;
    std::unique_ptr<CKovraService> service_;
};

struct CloseCase {
    Road road;
    bool autoSave;
    Project project;
    bool looseModified;
};

std::string Name(const CloseCase& c) {
    std::ostringstream name;
    name << (c.road == Road::Exit ? "Exit" : "SIGTERM") << (c.autoSave ? " AutoSave" : "")
         << (c.project == Project::None ? " no project" : c.project == Project::Clean ? " clean project" : " modified project")
         << (c.looseModified ? " modified editor" : "");
    return name.str();
}

// A signal closes as Exit closes: AutoSave saves, otherwise Exit's questions are asked, and a
// modified editor is asked about with or without a project. Every question is answered Yes.
TEST_F(Closing, ExitAndASignalSaveAndAskAlike) {
    std::vector<CloseCase> cases;
    for (const Road road : {Road::Exit, Road::Signal})
        for (const bool autoSave : {false, true})
            for (const Project project : {Project::None, Project::Clean, Project::Modified})
                for (const bool looseModified : {false, true})
                    if (project != Project::None || !autoSave) cases.push_back({road, autoSave, project, looseModified});
    int index = 0;
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(Name(c));
        ++index;
        MakeFrame();
        prompts.asked.clear();
        prompts.answers.assign(8, studio::kAnswerYes);
        studio->GetOptions()->SetBool(kOptAutoSave, c.autoSave);
        std::string project;
        if (c.project != Project::None) project = MakeSample("Sample" + std::to_string(index));
        if (c.project == Project::Modified) ModifyProject();
        const std::string loose = c.looseModified ? EditLoose("loose.qc") : std::string();

        ASSERT_TRUE(Close(c.road));
        std::vector<std::string> expected;
        if (c.project == Project::Modified && !c.autoSave) expected.push_back(kProjectQuestion);
        if (c.looseModified) expected.push_back("Save changes to " + loose + "?");
        EXPECT_EQ(prompts.asked, expected);
        if (c.project == Project::Modified) {
            EXPECT_NE(ReadText(project).find("renamedByTheTest"), std::string::npos);
        }
        if (c.looseModified) EXPECT_EQ(ReadText(loose), "int x;\n// typed\n");
        frame = nullptr;
        guitest::Pump();
    }
}

// Cancel keeps the program and the work; a later close by the same road still works.
TEST_F(Closing, CancelKeepsTheProgramAndALaterCloseStillWorks) {
    for (const Road road : {Road::Exit, Road::Signal})
        for (const bool withProject : {false, true}) {
            SCOPED_TRACE(std::string(road == Road::Exit ? "Exit" : "SIGTERM") + (withProject ? " project" : " no project"));
            MakeFrame();
            std::string project;
            if (withProject) {
                project = MakeSample(road == Road::Exit ? "ExitSample" : "SignalSample");
                ModifyProject();
            }
            const std::string loose = EditLoose("loose.qc");
            prompts.asked.clear();
            prompts.answers = {studio::kAnswerCancel};
            EXPECT_FALSE(Close(road));
            EXPECT_EQ(prompts.asked.size(), 1u);
            EXPECT_EQ(ReadText(loose), "int x;\n");
            if (withProject) EXPECT_TRUE(studio->IsProjectModified());

            prompts.answers.assign(4, studio::kAnswerYes);
            ASSERT_TRUE(Close(road));
            EXPECT_EQ(ReadText(loose), "int x;\n// typed\n");
            frame = nullptr;
            guitest::Pump();
        }
}

// A second signal while the question of the close that the first began is up ends the program
// at once, without saving, and says so on standard error.
TEST_F(Closing, ASecondSignalWhileTheQuestionIsUpEndsWithoutSaving) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MakeFrame();
            EditLoose("loose.qc");
            prompts.whileAsking = [](const std::string&) {
                std::raise(SIGTERM);
                guitest::WaitFor([] { return false; }, 5s);
            };
            Close(Road::Signal);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "second signal .* without saving");
}

// A signal that comes while a dialog runs its own loop waits for the dialog to end: the frame
// is not destroyed under the dialog. Then AutoSave saves the project as Exit would.
TEST_F(Closing, ASignalDuringADialogClosesOnceTheDialogHasEnded) {
    MakeFrame();
    const std::string project = MakeSample();
    studio->GetOptions()->SetBool(kOptAutoSave, true);
    ModifyProject();

    wxDialog* dialog = new wxDialog(frame, wxID_ANY, "Options");
    wxTimer inside;
    bool raised = false;
    bool waitedInside = false;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    inside.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!raised) {
            raised = true;
            ::kill(::getpid(), SIGTERM);
            return;
        }
        // The signal was taken and waits; the frame is still whole under the dialog.
        waitedInside = signalsTaken_ == 1 && frame->Gate().Waiting() == 1 && !Gone();
        if (waitedInside || std::chrono::steady_clock::now() > deadline) dialog->EndModal(wxID_CANCEL);
    });
    inside.Start(20);
    dialog->ShowModal();
    inside.Stop();
    EXPECT_TRUE(waitedInside);
    EXPECT_FALSE(Gone());
    dialog->Destroy();

    ASSERT_TRUE(guitest::WaitFor([&] { return Gone(); }));
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_NE(ReadText(project).find("renamedByTheTest"), std::string::npos);
}

// A second signal while the first waits for a dialog to end ends the program at once too.
TEST_F(Closing, ASecondSignalWhileTheFirstWaitsForADialogEndsWithoutSaving) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MakeFrame();
            EditLoose("loose.qc");
            wxDialog dialog(frame, wxID_ANY, "Options");
            wxTimer inside;
            int raised = 0;
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            inside.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                // The second only once the first was taken and waits.
                if (raised == 0 || (raised == 1 && frame->Gate().Waiting() == 1)) {
                    ++raised;
                    ::kill(::getpid(), SIGTERM);
                } else if (std::chrono::steady_clock::now() > deadline) {
                    dialog.EndModal(wxID_CANCEL);
                }
            });
            inside.Start(20);
            dialog.ShowModal();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "second signal .* without saving");
}

// A file handed over while the close asks its questions is refused, whether the close goes on
// or is cancelled: the other start opens it itself instead of being told it opened here, and the
// page list being walked is not changed. Every editor is still asked about and saved as answered.
TEST_F(Closing, AHandOffDuringTheQuestionsOfTheCloseIsRefused) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "close cancelled" : "close goes on");
        MakeFrame();
        Listen();
        const std::string first = EditLoose("first.qc");
        const std::string second = EditLoose("second.qc");
        const std::string handed = (tmp / "handed.qc").string();
        std::ofstream(handed) << "int handed;\n";
        std::optional<bool> taken;
        prompts.asked.clear();
        prompts.whileAsking = [&](const std::string&) {
            if (!taken) taken = HandOver(handed);
        };
        prompts.answers = {studio::kAnswerNo, cancel ? studio::kAnswerCancel : studio::kAnswerYes};
        EXPECT_EQ(Close(Road::Exit), !cancel);
        EXPECT_EQ(taken, std::optional<bool>(false));
        EXPECT_EQ(prompts.asked, (std::vector<std::string>{"Save changes to " + first + "?", "Save changes to " + second + "?"}));
        EXPECT_EQ(ReadText(first), "int x;\n");
        if (cancel) {
            // Once the close is given up, a file handed over opens here again.
            EXPECT_TRUE(HandOver(handed));
            ASSERT_TRUE(guitest::WaitFor([&] { return frame->Documents().OpenFiles().size() == 3; }));
            prompts.answers = {studio::kAnswerNo, studio::kAnswerNo};
            ASSERT_TRUE(Close(Road::Exit));
        } else {
            EXPECT_EQ(ReadText(second), "int x;\n// typed\n");
        }
        service_.reset();
    }
}

// A file handed over while Close Project asks its question opens after the close, in the
// program without a project, instead of being shut with the project's editors.
TEST_F(Closing, AHandOffDuringCloseProjectOpensAfterTheClose) {
    MakeFrame();
    Listen();
    MakeSample();
    ModifyProject();
    const std::string loose = EditLoose("loose.qc");
    const std::string handed = (tmp / "handed.qc").string();
    std::ofstream(handed) << "int handed;\n";
    bool taken = false;
    prompts.whileAsking = [&](const std::string&) {
        if (!taken) taken = HandOver(handed);
    };
    prompts.answers = {studio::kAnswerNo, studio::kAnswerNo};
    ASSERT_TRUE(frame->RunCommand(cmd::kProjectClose));
    EXPECT_TRUE(taken);
    EXPECT_EQ(prompts.asked, (std::vector<std::string>{kProjectQuestion, "Save changes to " + loose + "?"}));
    EXPECT_FALSE(studio->IsProjectOpen());
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->Documents().OpenFiles() == std::vector<std::string>{handed}; }))
        << frame->Documents().OpenFiles().size();
}

// A handed path that passes for a regular file but cannot be read is reported; the program
// goes on.
TEST_F(Closing, AHandedFileThatCannotBeReadIsReported) {
    MakeFrame();
    Listen();
    EXPECT_TRUE(HandOver("/proc/self/mem"));
    ASSERT_TRUE(guitest::WaitFor([&] { return !prompts.shown.empty(); }));
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"The file /proc/self/mem could not be read."});
    EXPECT_TRUE(frame->Documents().OpenFiles().empty());
    EXPECT_FALSE(Gone());
}

}  // namespace
