// A value typed into a bar and not taken yet goes into the project, as one undo step, before the
// service saves, closes, builds, undoes or redoes; refused, it stops each of them: nothing is
// written, asked, closed or undone.
#include <functional>

#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/project_root/project.h"
#include "studio_fixture.h"

namespace {

constexpr const char* kTyped = "typed, not taken";
constexpr const char* kSaveQuestion = "Do you want to save the current active project?";

class StudioPendingEdit : public StudioTest {
protected:
    ui::Defined& FirstString() { return *studio->GetCurrentProject()->StringsFolder()->Children().front(); }
    std::string FirstStringText() { return FirstString().GetProp(ui::kPropText).GetString(); }

    // The first string's text typed and waiting: taken as a bar takes it (written, one undo step
    // keyed by the object), or refused.
    void Pend(bool refused) {
        ui.pendingEdit = [this, refused] {
            if (refused) return false;
            FirstString().SetString(ui::kPropText, kTyped);
            studio->CheckPoint(FirstString().Id());
            return true;
        };
    }
};

struct Operation {
    const char* name;
    std::function<void(CDevStudio&)> run;
};

const Operation kOperations[] = {
    {"save", [](CDevStudio& s) { s.ProjectSave(); }},
    {"close, asked", [](CDevStudio& s) { s.ProjectClose(false); }},
    {"close, AutoSave", [](CDevStudio& s) { s.ProjectClose(true); }},
    {"build",
     [](CDevStudio& s) {
         bool success = false;
         ErrorInfo error;
         s.Build(success, error);
     }},
    {"undo", [](CDevStudio& s) { s.Undo(); }},
    {"redo", [](CDevStudio& s) { s.Redo(); }},
};

TEST_F(StudioPendingEdit, TakenBeforeEveryOperationThatSavesClosesBuildsOrUndoes) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        ui = RecordingUi();
        ui.answers = {studio::kAnswerYes};
        studio->SetUi(ui.Ui());
        const std::string path = OpenCanonicalProject(std::string("taken-") + op.name);
        studio->CheckPoint(0);
        const std::string before = FirstStringText();
        Pend(false);
        op.run(*studio);

        EXPECT_FALSE(ui.pendingEdit);
        const PalmProject disk = ReadRecord(path);
        if (std::string(op.name) == "undo") {
            // Taken as a step of its own, then that step taken back; a redo brings it again.
            EXPECT_EQ(FirstStringText(), before);
            EXPECT_TRUE(studio->CanRedo());
            studio->Redo();
            EXPECT_EQ(FirstStringText(), kTyped);
        } else if (std::string(op.name) == "redo") {
            // The typed value is a new step: there is nothing left to redo.
            EXPECT_EQ(FirstStringText(), kTyped);
            EXPECT_FALSE(studio->CanRedo());
        } else if (std::string(op.name) == "build") {
            // The build command saves before it builds; the build itself takes the value too.
            EXPECT_EQ(FirstStringText(), kTyped);
        } else {
            // Saved with the rest; the close asks about it as about any other edit.
            EXPECT_EQ(disk.strings[0].text, kTyped);
            EXPECT_EQ(ui.questions, std::string(op.name) == "close, asked" ? std::vector<std::string>{kSaveQuestion}
                                                                           : std::vector<std::string>{});
        }
        studio->ProjectClose(false);
    }
}

TEST_F(StudioPendingEdit, RefusedItStopsEveryOperationAndNothingIsWritten) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        ui = RecordingUi();
        studio->SetUi(ui.Ui());
        const std::string path = OpenCanonicalProject(std::string("refused-") + op.name);
        // A step to undo and one to redo, so that only the refusal can stop them.
        studio->CheckPoint(0);
        FirstString().SetString(ui::kPropName, "renamed");
        studio->CheckPoint(0);
        studio->Undo();
        studio->Redo();
        studio->Undo();
        const std::string saved = ReadText(path);
        const std::size_t undoSteps = studio->UndoCount();
        const std::size_t redoSteps = studio->RedoCount();
        Pend(true);
        op.run(*studio);

        EXPECT_TRUE(ui.pendingEdit);  // still typed, for the developer to mend
        EXPECT_GE(ui.takePendingCalls, 1);
        EXPECT_TRUE(studio->IsProjectOpen());
        EXPECT_EQ(studio->GetProjectPath(), path);
        EXPECT_EQ(ReadText(path), saved);
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(studio->UndoCount(), undoSteps);
        EXPECT_EQ(studio->RedoCount(), redoSteps);
        EXPECT_EQ(FirstString().GetProp(ui::kPropName).GetString(), "helloString");
        ui.pendingEdit = nullptr;
        studio->ProjectClose(false);
    }
}

}  // namespace
