// Snapshot undo and redo of the project service.
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/project/services/ide_dispatch.h"

namespace {

int StringCount(project& p) { return static_cast<int>(p.StringsFolder()->Children().size()); }

int XOf(ui::Defined* object) { return object->GetProp(ui::kPropX).GetInt(); }

// The free ids of the pool, as the lowest free id of each range and the number of free ids.
struct PoolPicture {
    int lowestControl = 0;
    int freeControls = 0;
    int lowestFile = 0;
    int freeFiles = 0;
    bool operator==(const PoolPicture&) const = default;
};

PoolPicture TakePicture() {
    PoolPicture picture;
    std::vector<int> taken;
    for (int id = ui::NewControlId(); id != ui::kNoId; id = ui::NewControlId()) taken.push_back(id);
    picture.freeControls = static_cast<int>(taken.size());
    picture.lowestControl = taken.empty() ? 0 : taken.front();
    const auto controls = taken.size();
    for (int id = ui::NewFileId(); id != ui::kNoId; id = ui::NewFileId()) taken.push_back(id);
    picture.freeFiles = static_cast<int>(taken.size() - controls);
    picture.lowestFile = taken.size() > controls ? taken[controls] : 0;
    for (int id : taken) ui::ReleaseId(id);
    return picture;
}

}  // namespace

using UndoTest = EditingTest;

TEST_F(UndoTest, FortyEditsAllowThirtySixUndosAndTheThirtySeventhDoesNothing) {
    const int strings = StringCount(Project());
    for (int i = 0; i < 40; ++i) IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, Project().StringsFolder()->Id(), 0, 0);
    ASSERT_EQ(StringCount(Project()), strings + 40);
    EXPECT_EQ(studio->UndoCount(), 37u);

    for (int i = 0; i < 36; ++i) {
        ASSERT_TRUE(studio->CanUndo()) << i;
        studio->Undo();
    }
    EXPECT_EQ(StringCount(Project()), strings + 4);
    EXPECT_FALSE(studio->CanUndo());
    studio->Undo();
    EXPECT_EQ(StringCount(Project()), strings + 4);
    EXPECT_EQ(studio->RedoCount(), 36u);

    studio->Redo();
    EXPECT_EQ(StringCount(Project()), strings + 5);
}

TEST_F(UndoTest, UndoThenANewEditEmptiesRedo) {
    const int folder = Project().StringsFolder()->Id();
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, folder, 0, 0);
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, folder, 0, 0);
    studio->Undo();
    ASSERT_TRUE(studio->CanRedo());
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, folder, 0, 0);
    EXPECT_FALSE(studio->CanRedo());
    studio->Redo();
    EXPECT_EQ(StringCount(Project()), 4);
}

TEST_F(UndoTest, KeyboardMovesOfOneControlMergeIntoOneStep) {
    const int x0 = XOf(Object(kOkButton));
    for (int step = 1; step <= 3; ++step) {
        Object(kOkButton)->SetInt(ui::kPropX, x0 + step);
        studio->CheckPointMerge(kOkButton);
    }
    EXPECT_EQ(studio->UndoCount(), 2u);
    // A move of another control is a step of its own.
    Object(kNameField)->SetInt(ui::kPropX, 50);
    studio->CheckPointMerge(kNameField);
    EXPECT_EQ(studio->UndoCount(), 3u);

    studio->Undo();
    EXPECT_EQ(XOf(Object(kOkButton)), x0 + 3);
    EXPECT_NE(XOf(Object(kNameField)), 50);
    studio->Undo();
    EXPECT_EQ(XOf(Object(kOkButton)), x0);
    EXPECT_FALSE(studio->CanUndo());
}

TEST_F(UndoTest, AMoveRightAfterAnAddJoinsTheAddingStep) {
    const int id = IdeDispatch(ide::kFormDesignerBar, 20006, kMainForm, 20, 30);
    ASSERT_NE(id, 0);
    Object(id)->SetInt(ui::kPropX, 22);
    studio->CheckPointMerge(id);
    EXPECT_EQ(studio->UndoCount(), 2u);
    studio->Undo();
    EXPECT_EQ(Object(id), nullptr);
    studio->Redo();
    ASSERT_NE(Object(id), nullptr);
    EXPECT_EQ(XOf(Object(id)), 22);
}

TEST_F(UndoTest, DeletingThreeControlsUnderSuspensionIsOneStep) {
    studio->SuspendUndo();
    for (int id : {kTitleLabel, kOkButton, kNameField}) IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, id, 0, 0);
    studio->ResumeUndo();
    studio->CheckPoint(0);
    EXPECT_EQ(studio->UndoCount(), 2u);
    EXPECT_EQ(Object(kOkButton), nullptr);

    studio->Undo();
    for (int id : {kTitleLabel, kOkButton, kNameField}) EXPECT_NE(Object(id), nullptr) << id;
    EXPECT_FALSE(studio->CanUndo());
}

TEST_F(UndoTest, ACheckpointOfAnUnchangedProjectIsNoStep) {
    const auto steps = studio->UndoCount();
    studio->CheckPoint(0);
    studio->CheckPointMerge(kOkButton);
    studio->CheckPoint(kOkButton);
    EXPECT_EQ(studio->UndoCount(), steps);
    // A change of a form's source text alone is a change.
    Object(kMainForm)->SetString(PALM::kPropSource, "other.qc");
    studio->CheckPoint(0);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    // Nothing changed since the undo: the redo list stays.
    studio->Undo();
    studio->CheckPoint(0);
    EXPECT_TRUE(studio->CanRedo());
}

TEST_F(UndoTest, ResumeAtZeroStaysAtZeroAndResetEndsSuspension) {
    studio->ResumeUndo();
    EXPECT_EQ(studio->GetSuspendCount(), 0);
    studio->SuspendUndo();
    studio->SuspendUndo();
    studio->CheckPoint(0);
    EXPECT_EQ(studio->UndoCount(), 1u);
    studio->Reset();
    EXPECT_EQ(studio->GetSuspendCount(), 0);
    EXPECT_EQ(studio->UndoCount(), 0u);
    EXPECT_EQ(studio->GetDepth(), CProjectUndo::kDefaultDepth);
}

TEST_F(UndoTest, FiveHundredUndoAndRedoStepsLeaveTheIdPoolAsItWas) {
    const int folder = Project().StringsFolder()->Id();
    IdeDispatch(ide::kFormDesignerBar, 20006, kMainForm, 20, 30);
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, folder, 0, 0);
    IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, kNameField, 0, 0);
    const PoolPicture before = TakePicture();
    for (int i = 0; i < 250; ++i) {
        studio->Undo();
        studio->Undo();
        studio->Redo();
        studio->Redo();
    }
    EXPECT_EQ(TakePicture(), before);
    // And the next new control takes the id the pool offered before.
    EXPECT_EQ(IdeDispatch(ide::kFormDesignerBar, 20006, kMainForm, 0, 0), before.lowestControl);
}

TEST_F(UndoTest, MoveUpAndDownAreStepsThatUndoRevertsExactly) {
    auto order = [this] {
        std::vector<int> ids;
        for (const auto& child : Object(kMainForm)->Children()) ids.push_back(child->Id());
        return ids;
    };
    const auto original = order();
    IdeDispatch(ide::kResourceTreeBar, kActionMoveDownObject, kTitleLabel, 0, 0);
    const auto moved = order();
    ASSERT_NE(moved, original);
    EXPECT_EQ(studio->UndoCount(), 2u);
    studio->Undo();
    EXPECT_EQ(order(), original);
    studio->Redo();
    EXPECT_EQ(order(), moved);
}

TEST_F(UndoTest, AFormsSourceComesBackWithTheSnapshot) {
    Object(kMainForm)->SetString(PALM::kPropSource, "first.qc");
    studio->CheckPoint(kMainForm);
    Object(kMainForm)->SetString(PALM::kPropSource, "second.qc");
    studio->CheckPoint(kMainForm);
    studio->Undo();
    EXPECT_EQ(Object(kMainForm)->GetProp(PALM::kPropSource).GetString(), "first.qc");
    studio->Redo();
    EXPECT_EQ(Object(kMainForm)->GetProp(PALM::kPropSource).GetString(), "second.qc");
}

TEST_F(UndoTest, ARestoreReloadsTheBarsInOrder) {
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, Project().StringsFolder()->Id(), 0, 0);
    journal.clear();
    studio->Undo();
    EXPECT_EQ(journal, (Journal{"form.Reload()", "menu.Reload()", "res.Rebuild()", "src.Rebuild()", "insp.UpdateRows()"}));
}

TEST_F(UndoTest, TheFormsFolderKeepsIdZeroAfterARestore) {
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, Project().StringsFolder()->Id(), 0, 0);
    studio->Undo();
    EXPECT_EQ(studio->GetPtr(0), Project().FormsFolder());
}

// A service whose restore can be made to fail, for the lists' side of a failed step.
class FailingStudio : public CDevStudio {
public:
    using CDevStudio::CDevStudio;
    bool fail = false;

protected:
    bool RestoreState(const UndoState& state) override { return !fail && CDevStudio::RestoreState(state); }
};

class FailedRestoreTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        studio = std::make_unique<FailingStudio>(std::filesystem::path(KOVRA_SOURCE_DIR) / "data");
        studio->SetUi(ui.Ui());
        ASSERT_TRUE(studio->OpenProject(projectPath));
        studio->CheckPoint(0);
    }
    FailingStudio& Failing() { return static_cast<FailingStudio&>(*studio); }
};

TEST_F(FailedRestoreTest, AFailedUndoOrRedoLeavesListsAndProjectAsTheyWere) {
    const int folder = Project().StringsFolder()->Id();
    for (int i = 0; i < 3; ++i) IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, folder, 0, 0);
    studio->Undo();
    const auto live = studio->GetCurrentProject();
    const auto undo = studio->UndoCount();
    const auto redo = studio->RedoCount();

    Failing().fail = true;
    studio->Undo();
    studio->Redo();
    EXPECT_EQ(studio->UndoCount(), undo);
    EXPECT_EQ(studio->RedoCount(), redo);
    EXPECT_EQ(studio->GetCurrentProject().Get(), live.Get());

    // The step is still there to be taken once the restore works.
    Failing().fail = false;
    studio->Undo();
    EXPECT_EQ(StringCount(Project()), 3);
}
