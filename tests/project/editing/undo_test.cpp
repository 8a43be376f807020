// Snapshot undo and redo of the project service.
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/menu/menu_bar.h"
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

// A step brought back by undo or redo was taken as a whole: a move of the same control after it
// is a step of its own, which one undo takes back alone.
TEST_F(UndoTest, AMoveAfterAnUndoOrARedoIsAStepOfItsOwn) {
    const int x0 = XOf(Object(kOkButton));
    const auto move = [&](int x) {
        Object(kOkButton)->SetInt(ui::kPropX, x);
        studio->CheckPointMerge(kOkButton);
    };
    move(x0 + 1);
    Object(kNameField)->SetInt(ui::kPropX, 50);
    studio->CheckPointMerge(kNameField);
    ASSERT_EQ(studio->UndoCount(), 3u);

    // Back on the okButton's move by an undo.
    studio->Undo();
    move(x0 + 5);
    studio->Undo();
    EXPECT_EQ(XOf(Object(kOkButton)), x0 + 1) << "after an undo";

    // On it again by a redo.
    studio->Redo();
    move(x0 + 6);
    studio->Undo();
    EXPECT_EQ(XOf(Object(kOkButton)), x0 + 5) << "after a redo";

    // A run of moves from there is one step, as ever.
    move(x0 + 7);
    move(x0 + 8);
    studio->Undo();
    EXPECT_EQ(XOf(Object(kOkButton)), x0 + 5);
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
    // The restored files are parsed again before the trees rebuild, whether or not they are in sight.
    Journal expected{"form.Reload()", "menu.Reload()"};
    for (const std::string& parse : ParsesOfTheProjectsFiles()) expected.push_back(parse);
    for (const char* call : {"res.Rebuild()", "src.Rebuild()", "insp.UpdateRows()"}) expected.push_back(call);
    EXPECT_EQ(journal, expected);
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
    bool RestoreState(const UndoState& state, const UndoState& from) override { return !fail && CDevStudio::RestoreState(state, from); }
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

namespace {

// Everything of the project an undo must bring back: the record, each form's source, every
// object's id in tree order, and the pool's free ids.
struct ProjectPicture {
    PalmProject record;
    std::vector<std::pair<int, std::string>> sources;
    std::vector<int> ids;
    PoolPicture pool;
    bool operator==(const ProjectPicture&) const = default;
};

// Which parts of two pictures differ, for a failure's message; empty when none. The pool after
// an edit may hold ids that only the next restore gives back, so it counts only when asked.
std::string Differences(const ProjectPicture& a, const ProjectPicture& b, bool withPool = true) {
    std::string parts;
    if (!(a.record == b.record)) parts += " record";
    if (a.sources != b.sources) parts += " sources";
    if (a.ids != b.ids) parts += " ids";
    if (withPool && !(a.pool == b.pool))
        parts += " pool (lowest file " + std::to_string(a.pool.lowestFile) + " / " + std::to_string(b.pool.lowestFile) +
                 ", lowest control " + std::to_string(a.pool.lowestControl) + " / " + std::to_string(b.pool.lowestControl) + ")";
    return parts;
}

void CollectIds(const ui::Defined& object, std::vector<int>& ids) {
    ids.push_back(object.HasId() ? object.Id() : -1);
    for (const auto& child : object.Children()) CollectIds(*child, ids);
}

ProjectPicture PictureOf(project& p) {
    ProjectPicture picture;
    p.ToPalmProject(picture.record);
    for (const auto& form : p.FormsFolder()->Children())
        picture.sources.emplace_back(form->Id(), form->GetProp(PALM::kPropSource).GetString());
    CollectIds(p.ResourceRoot(), picture.ids);
    CollectIds(p.FileRoot(), picture.ids);
    picture.pool = TakePicture();
    return picture;
}

// The sample project with two more forms like its own: 2000 and 3000, with controls from 2001
// and 3001 on.
PalmProject ThreeFormRecord() {
    PalmProject record = SampleRecord();
    for (int first : {2000, 3000}) {
        FormRecord form = record.forms.front();
        form.name = "form" + std::to_string(first);
        form.id = first;
        form.menuBars.clear();
        form.menuBarId = 0;
        for (std::size_t i = 0; i < form.controls.size(); ++i) {
            form.controls[i].id = first + 1 + static_cast<int>(i);
            form.controls[i].name += std::to_string(first);
        }
        record.forms.push_back(form);
    }
    return record;
}

constexpr int kSecondForm = 2000;
constexpr int kThirdForm = 3000;

class ThreeFormUndoTest : public EditingTest {
public:
    void SetUp() override {
        EditingTest::SetUp();
        studio = std::make_unique<CDevStudio>(std::filesystem::path(KOVRA_SOURCE_DIR) / "data");
        studio->SetUi(ui.Ui());
        ASSERT_TRUE(studio->OpenProject(MakeProject("three", "three", ThreeFormRecord())));
        ASSERT_NE(Object(kThirdForm + 3), nullptr);
        studio->CheckPoint(0);
        journal.clear();
    }
    void Move(int id, int dx) { Object(id)->SetInt(ui::kPropX, XOf(Object(id)) + dx); }
    void Rename(int id, const std::string& name) { Object(id)->SetString(ui::kPropName, name); }
    // A form moved as the inspector moves it, as one step.
    void MoveForm(int id, int propId, int delta) {
        ui::SetParentRelativeCoord(Object(id), propId, Object(id)->GetProp(propId).GetInt() + delta);
        studio->CheckPoint(id);
    }

    using EditingTest::Object;
    using EditingTest::Project;
    using EditingTest::studio;
    using EditingTest::kHelloString;
    using EditingTest::kMainForm;
    using EditingTest::kOkButton;
    using EditingTest::kUndoItem;
};

struct StepCase {
    const char* name;
    void (*edit)(ThreeFormUndoTest&);
    // Forms the step leaves alone where it changes forms only: they stay the same objects.
    std::vector<int> untouched;
    // A step taken before the one undone, which stays done.
    void (*before)(ThreeFormUndoTest&) = nullptr;
};

void MainFormRight(ThreeFormUndoTest& t) { t.MoveForm(ThreeFormUndoTest::kMainForm, ui::kPropX, 20); }
void SecondFormDown(ThreeFormUndoTest& t) { t.MoveForm(kSecondForm, ui::kPropY, 9); }
void ThirdFormRightAndDown(ThreeFormUndoTest& t) {
    t.MoveForm(kThirdForm, ui::kPropX, 28);
    t.MoveForm(kThirdForm, ui::kPropY, 3);
}

const StepCase kSteps[] = {
    {"MovesInTwoForms",
     [](ThreeFormUndoTest& t) {
         t.Move(ThreeFormUndoTest::kOkButton, 5);
         t.Move(kSecondForm + 2, -3);
         t.studio->CheckPoint(0);
     },
     {kThirdForm}},
    {"AControlDeleted",
     [](ThreeFormUndoTest&) { IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, kSecondForm + 3, 0, 0); },
     {ThreeFormUndoTest::kMainForm, kThirdForm}},
    {"AControlAdded",
     [](ThreeFormUndoTest&) { ASSERT_NE(IdeDispatch(ide::kFormDesignerBar, kActionAddLabel + 2, kThirdForm, 20, 30), 0); },
     {ThreeFormUndoTest::kMainForm, kSecondForm}},
    {"AControlRenamed",
     [](ThreeFormUndoTest& t) {
         t.Rename(kSecondForm + 1, "renamedLabel");
         t.studio->CheckPoint(kSecondForm + 1);
     },
     {ThreeFormUndoTest::kMainForm, kThirdForm}},
    {"AMenuItemDeleted",
     [](ThreeFormUndoTest&) { IdeDispatch(ide::kMenuDesignerBar, kActionDeleteObject, ThreeFormUndoTest::kUndoItem, 0, 0); },
     {kSecondForm, kThirdForm}},
    {"AFormRenamed",
     [](ThreeFormUndoTest& t) {
         t.Rename(kSecondForm, "renamedForm");
         t.studio->CheckPoint(kSecondForm);
     },
     {}},
    {"AFormDeleted", [](ThreeFormUndoTest&) { IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kSecondForm, 0, 0); },
     {}},
    {"AFormMovedDown",
     [](ThreeFormUndoTest&) { IdeDispatch(ide::kResourceTreeBar, kActionMoveDownObject, ThreeFormUndoTest::kMainForm, 0, 0); },
     {}},
    {"AFormsSourceChanged",
     [](ThreeFormUndoTest& t) {
         t.Object(kThirdForm)->SetString(PALM::kPropSource, "third.qc");
         t.studio->CheckPoint(kThirdForm);
     },
     {}},
    {"AStringAdded",
     [](ThreeFormUndoTest& t) {
         IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, t.Project().StringsFolder()->Id(), 0, 0);
     },
     {}},
    {"AControlMovedAndAStringRenamed",
     [](ThreeFormUndoTest& t) {
         t.Move(kThirdForm + 1, 4);
         t.Rename(ThreeFormUndoTest::kHelloString, "greeting");
         t.studio->CheckPoint(0);
     },
     {}},
    {"AFormsXChanged", MainFormRight, {kSecondForm, kThirdForm}},
    {"AFormsYChanged", SecondFormDown, {ThreeFormUndoTest::kMainForm, kThirdForm}},
    {"AControlMovedAfterItsFormMovedRight",
     [](ThreeFormUndoTest& t) {
         t.Move(ThreeFormUndoTest::kOkButton, -30);
         t.studio->CheckPoint(ThreeFormUndoTest::kOkButton);
     },
     {kSecondForm, kThirdForm},
     MainFormRight},
    {"AControlMovedAfterItsFormMovedDown",
     [](ThreeFormUndoTest& t) {
         t.Move(kSecondForm + 2, 6);
         t.studio->CheckPoint(kSecondForm + 2);
     },
     {ThreeFormUndoTest::kMainForm, kThirdForm},
     SecondFormDown},
    {"AControlAddedAfterItsFormMoved",
     [](ThreeFormUndoTest&) { ASSERT_NE(IdeDispatch(ide::kFormDesignerBar, kActionAddLabel + 2, kThirdForm, 50, 60), 0); },
     {ThreeFormUndoTest::kMainForm, kSecondForm},
     ThirdFormRightAndDown},
    {"AControlDeletedAfterItsFormMoved",
     [](ThreeFormUndoTest&) { IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, kSecondForm + 3, 0, 0); },
     {ThreeFormUndoTest::kMainForm, kThirdForm},
     SecondFormDown},
};

// Where each control of each form stands relative to its form, as the record holds it.
std::vector<std::tuple<int, int, int>> ControlPlaces(const PalmProject& record) {
    std::vector<std::tuple<int, int, int>> places;
    for (const FormRecord& form : record.forms)
        for (const ControlRecord& control : form.controls) places.emplace_back(control.id, control.x, control.y);
    return places;
}

class UndoStepCase : public ThreeFormUndoTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoStepCase, UndoAndRedoBringBackExactlyTheStatesOnEitherSide) {
    const StepCase& c = GetParam();
    // A form's move leaves its controls where they stand on the form.
    const auto placesAtOpen = ControlPlaces(PictureOf(Project()).record);
    if (c.before) c.before(*this);
    ASSERT_EQ(ControlPlaces(PictureOf(Project()).record), placesAtOpen);
    const std::size_t steps = studio->UndoCount();
    const ProjectPicture before = PictureOf(Project());
    std::vector<std::pair<int, ui::Defined*>> kept;
    for (int id : c.untouched) kept.emplace_back(id, Object(id));
    c.edit(*this);
    if (HasFatalFailure()) return;
    ASSERT_EQ(studio->UndoCount(), steps + 1);
    const ProjectPicture after = PictureOf(Project());
    ASSERT_NE(Differences(after, before), "");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        studio->Undo();
        EXPECT_EQ(Differences(PictureOf(Project()), before), "");
        EXPECT_EQ(ControlPlaces(PictureOf(Project()).record), placesAtOpen);
        studio->Redo();
        EXPECT_EQ(Differences(PictureOf(Project()), after, false), "");
    }
    for (const auto& [id, object] : kept) EXPECT_EQ(Object(id), object) << id;
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoStepCase, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(ThreeFormUndoTest, AnEditNoCheckpointRecordedIsUndoneWithTheStepBeforeIt) {
    const ProjectPicture before = PictureOf(Project());
    Move(kOkButton, 5);
    studio->CheckPoint(kOkButton);
    const int recorded = XOf(Object(kOkButton));
    Move(kThirdForm + 2, 7);  // no checkpoint follows
    studio->Undo();
    EXPECT_EQ(Differences(PictureOf(Project()), before), "");
    studio->Redo();
    EXPECT_EQ(XOf(Object(kOkButton)), recorded);
    EXPECT_EQ(XOf(Object(kThirdForm + 2)), before.record.forms[2].controls[1].x);
}

TEST_F(ThreeFormUndoTest, AControlStepReloadsTheBarsInOrderAndShowsTheControl) {
    Move(kSecondForm + 2, 5);
    studio->CheckPointMerge(kSecondForm + 2);
    journal.clear();
    studio->Undo();
    // The restored files are parsed again before the trees rebuild, whether or not they are in
    // sight; then every bar shows the control moved back, though nothing was inspected.
    Journal expected{"form.Reload()", "menu.Reload()"};
    for (const std::string& parse : ParsesOfTheProjectsFiles()) expected.push_back(parse);
    for (const char* call : {"res.Rebuild()", "src.Rebuild()", "insp.UpdateRows()"}) expected.push_back(call);
    ASSERT_GE(journal.size(), expected.size());
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(inspector.selected, kSecondForm + 2);
    EXPECT_TRUE(Journaled(Call("form", "ShowObject", kSecondForm + 2)));

    inspector.selected = kSecondForm + 2;
    studio->Redo();
    EXPECT_EQ(inspector.selected, kSecondForm + 2);
    EXPECT_TRUE(Journaled(Call("res", "SelectNode", kSecondForm + 2)));
}

// A step that takes away the form the designer shows (the redo of its deletion, as the undo of
// its add) leaves every bar on the form the deletion went on to: the next form, or the one
// before it when it was the last.
TEST_F(ThreeFormUndoTest, AStepThatTakesTheShownFormAwayShowsTheFormNextToItEverywhere) {
    const struct {
        int deleted;
        int neighbour;
    } cases[] = {{kSecondForm, kThirdForm}, {kThirdForm, kSecondForm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, c.deleted, 0, 0);
        ASSERT_EQ(Object(c.deleted), nullptr);
        studio->Undo();
        ASSERT_NE(Object(c.deleted), nullptr);
        EXPECT_EQ(inspector.selected, c.deleted);
        formDesigner.shownForm = c.deleted;
        journal.clear();
        studio->Redo();
        ASSERT_EQ(Object(c.deleted), nullptr);
        EXPECT_EQ(inspector.selected, c.neighbour);
        EXPECT_TRUE(Journaled(Call("res", "SelectNode", c.neighbour)));
        EXPECT_TRUE(Journaled(Call("form", "ShowObject", c.neighbour)));
        studio->Undo();
    }
}

// The record and form sources of the live project, taken through const views only: a writable
// view marks a form changed, and the next snapshot would convert every form again instead of
// taking over the records of the forms unchanged since the last one, which is what is tested.
struct RecordedState {
    PalmProject record;
    std::vector<std::pair<int, std::string>> sources;
    bool operator==(const RecordedState&) const = default;
};

RecordedState StateOf(project& p) {
    RecordedState state;
    p.ToPalmProject(state.record);
    for (const auto& child : std::as_const(*p.FormsFolder()).Children()) {
        const ui::Defined& form = *child;
        state.sources.emplace_back(form.Id(), form.GetProp(PALM::kPropSource).GetString());
    }
    return state;
}

// Snapshots take over the form records of forms unchanged since the last one. A long run of
// mixed edits, undos in between, merged moves, deleted and restored forms must still undo and
// redo through exactly the states the project was in at each step.
TEST_F(ThreeFormUndoTest, AMixedRunOfStepsUndoesAndRedoesThroughExactlyItsStates) {
    std::mt19937 random(20261217);
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // A form of the project, and one of its controls (objects with a place on the form).
    auto someForm = [&] {
        const auto& forms = std::as_const(*Project().FormsFolder()).Children();
        return forms[pick(forms.size())]->Id();
    };
    auto someControl = [&](int form) {
        std::vector<int> ids;
        for (const auto& child : std::as_const(*Object(form)).Children())
            if (child->HasProp(ui::kPropX)) ids.push_back(child->Id());
        return ids.empty() ? 0 : ids[pick(ids.size())];
    };
    auto shift = [&](int id, int dx) {
        Object(id)->SetInt(ui::kPropX, std::as_const(*Object(id)).GetProp(ui::kPropX).GetInt() + dx);
    };

    std::vector<RecordedState> states{StateOf(Project())};  // the states on the undo list, oldest first
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::size_t steps = studio->UndoCount();
        const int form = someForm();
        const int control = someControl(form);
        switch (pick(8)) {
            case 0:
                if (control) shift(control, 3);
                studio->CheckPoint(control);
                break;
            case 1:  // a run of moves of one object is one step, merged into the last when its key matches
                if (control) shift(control, -2);
                studio->CheckPointMerge(control);
                if (control) shift(control, -2);
                studio->CheckPointMerge(control);
                break;
            case 2:
                if (control) Object(control)->SetString(ui::kPropName, "renamed" + std::to_string(step));
                studio->CheckPoint(control);
                break;
            case 3:
                if (control) IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, control, 0, 0);
                break;
            case 4: IdeDispatch(ide::kFormDesignerBar, kActionAddLabel + 2, form, 10 + step, 20); break;
            case 5: IdeDispatch(ide::kResourceTreeBar, kActionMoveDownObject, form, 0, 0); break;
            case 6:
                if (std::as_const(*Project().FormsFolder()).Children().size() > 1)
                    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, form, 0, 0);
                break;
            default:
                if (studio->CanUndo()) {
                    studio->Undo();
                    states.pop_back();
                    ASSERT_EQ(StateOf(Project()), states.back());
                }
                continue;
        }
        const RecordedState now = StateOf(Project());
        if (studio->UndoCount() > steps)
            states.push_back(now);
        else if (!(now == states.back()))
            states.back() = now;  // merged into the newest step
        ASSERT_LT(studio->UndoCount(), static_cast<std::size_t>(CProjectUndo::kDefaultDepth));
        ASSERT_EQ(studio->UndoCount(), states.size());
    }

    const std::size_t depth = states.size();
    for (std::size_t i = depth - 1; i > 0; --i) {
        studio->Undo();
        ASSERT_EQ(StateOf(Project()), states[i - 1]) << "undo to state " << i - 1;
    }
    for (std::size_t i = 1; i < depth; ++i) {
        studio->Redo();
        ASSERT_EQ(StateOf(Project()), states[i]) << "redo to state " << i;
    }
}

}  // namespace

// Undoing the add of a menu part leaves every bar on what a deletion of it would go on to: the
// next item, else the one before, else what held it; undoing the add of a menu bar, on its
// form. The designer that shows that object comes forward.
TEST_F(UndoTest, UndoingAnAddedMenuPartShowsItsNeighbourInTheDesignerThatShowsIt) {
    ui::Defined* editMenu = Object(kUndoItem)->Parent();
    const int separator = editMenu->Children().back()->Id();
    ASSERT_NE(separator, kUndoItem);
    formDesigner.shownForm = kMainForm;
    const auto isEditMenu = [this](int id) {
        const ui::Defined* object = Object(id);
        return object && object->Parent() == Object(kMenuBar) && object->Parent()->Children().front().get() == object;
    };
    const struct {
        const char* name;
        int action;
        int on;
        int expected;  // 0: the first menu of the bar
    } cases[] = {
        {"InsertedBeforeTheFirstItem", kActionInsertMenuItem, kUndoItem, kUndoItem},
        {"ItemAddedAtTheEnd", kActionAddMenuItem, editMenu->Id(), separator},
        {"MenuAddedAfterTheOnlyOne", kActionAddMenu, kMenuBar, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Menus take new ids whenever their form is read again.
        const int on = c.action == kActionAddMenuItem ? Object(kUndoItem)->Parent()->Id() : c.on;
        const int added = IdeDispatch(ide::kMenuDesignerBar, c.action, on, 0, 0);
        ASSERT_NE(added, 0);
        inspector.selected = added;  // as the designer selects what it adds
        journal.clear();
        studio->Undo();
        ASSERT_EQ(Object(kMenuBar)->Children().size(), 1u);
        ASSERT_EQ(Object(kUndoItem)->Parent()->Children().size(), 2u);
        if (c.expected != 0)
            EXPECT_EQ(inspector.selected, c.expected);
        else
            EXPECT_TRUE(isEditMenu(inspector.selected)) << inspector.selected;
        EXPECT_TRUE(Journaled(Call("res", "SelectNode", inspector.selected)));
        EXPECT_TRUE(Journaled(Call("frame", "ShowDesignerInFront", ide::kMenuDesignerBar)));
    }

    // A menu bar added and taken away again leaves its form shown, in the form designer.
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kMenuBar, 0, 0);
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, kMainForm, 0, 0);
    ASSERT_NE(bar, 0);
    inspector.selected = bar;
    journal.clear();
    studio->Undo();
    ASSERT_EQ(Object(bar), nullptr);
    EXPECT_EQ(inspector.selected, kMainForm);
    EXPECT_TRUE(Journaled(Call("frame", "ShowDesignerInFront", ide::kFormDesignerBar)));
}
