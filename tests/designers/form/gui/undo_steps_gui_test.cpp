// Every user gesture in the designers is exactly one undo step, or none when it changed
// nothing, and one Undo brings back exactly the project as it was saved before the gesture.
#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <sstream>

#include "designer_fixture.h"
#include "kovra/designers/form/designer_editing.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/project/services/ide_dispatch.h"

namespace designers::test {
namespace {

// Derived from the label's action, so it holds only while the button's action stays two places
// after it.
constexpr int kActionAddButton = kActionAddLabel + 2;

// Binary mode keeps the bytes as they are on disk, so two saves can be compared exactly. A file
// that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds the helpers that the gesture table and the plain tests share. The table's lambdas are not
// members of the fixture, so the using declarations at the end make the inherited names they need
// public.
class UndoStepsFixture : public DesignerGuiTest {
public:
    // The project file as saved now.
    std::string Saved() {
        // A fatal assertion can only stand in a function returning void, so a failed save is
        // reported here and the test goes on.
        EXPECT_TRUE(studio->ProjectSave());
        return FileText(studio->GetProjectPath());
    }
    // Moves the selection right one unit per press and waits for each press to show before sending
    // the next. At least one object must be selected, since the first one's left edge is what is
    // watched: from 10, two presses are seen as 11 and then 12.
    void PressRight(int times) {
        Focus(designer);
        for (int i = 0; i < times; ++i) {
            const int first = designer->Tracker().SelectedIds().front();
            const int before = RectOf(first).left;
            sim.Char(WXK_RIGHT);
            ASSERT_TRUE(guitest::WaitFor([&] { return RectOf(first).left == before + 1; }));
        }
    }
    // Adds buttons to the main form until the designer shows that many controls.
    void FillForm(std::size_t controls) {
        // The form has a tracker too, hence the extra one: 40 controls mean 41 trackers. Buttons
        // are placed 30 to a row, 4 units apart, with rows 20 apart, so i = 31 gives x = 2 + 4 = 6
        // and y = 2 + 20 = 22. A failed add returns 0 and ends the loop.
        for (int i = 0; designer->Tracker().Trackers().size() < controls + 1; ++i)
            ASSERT_NE(IdeDispatch(ide::kFormDesignerBar, kActionAddButton, kMainForm, 2 + (i % 30) * 4, 2 + (i / 30) * 20), 0);
    }
    void SelectLabelAndField() {
        designer->ShowObject(kTitleLabel);
        // Select adds the field to the label that ShowObject selected; the assertion makes sure
        // that both are held.
        designer->Tracker().Select(designer->Tracker().FindRect(kNameField));
        ASSERT_EQ(designer->Tracker().SelectedIds().size(), 2u);
    }

    using DesignerGuiTest::designer;
    using DesignerGuiTest::menus;
    using DesignerGuiTest::sim;
    using DesignerGuiTest::studio;
    using DesignerGuiTest::toolbox;
    using DesignerGuiTest::Object;
    using DesignerGuiTest::RectOf;
    using DesignerGuiTest::Screen;
    using DesignerGuiTest::kMainForm;
    using DesignerGuiTest::kNameField;
    using DesignerGuiTest::kTitleLabel;
    using DesignerGuiTest::kUndoItem;
};

// One row of the gesture table. The members are plain function pointers, so the lambdas capture
// nothing and get the running fixture as their argument.
struct GestureCase {
    const char* name;
    // Makes the state the gesture starts from (not part of the gesture).
    void (*setUp)(UndoStepsFixture&);
    // The part whose undo steps are counted. A fatal assertion in it leaves only this function, so
    // the test has to ask for failures afterwards.
    void (*gesture)(UndoStepsFixture&);
    std::size_t steps;  // undo steps the gesture adds: 1, or 0 when it changes nothing
};

// The names become part of the test names, so they must be unique and made of letters and digits.
const GestureCase kGestures[] = {
    {"TwoSelectedRight", [](UndoStepsFixture& t) { t.SelectLabelAndField(); },
     [](UndoStepsFixture& t) { t.PressRight(1); }, 1},
    {"FortySelectedRight",
     [](UndoStepsFixture& t) {
         // The form must be filled before SelectAll, which leaves the form itself out: 40 are
         // selected, not 41.
         t.FillForm(40);
         t.designer->SelectAll();
         ASSERT_EQ(t.designer->Tracker().SelectedIds().size(), 40u);
     },
     [](UndoStepsFixture& t) { t.PressRight(1); }, 1},
    {"JustDroppedControlRightTwice",
     [](UndoStepsFixture& t) {
         // Choosing the tool and clicking on the form drops a new control, and the child count
         // shows when it has arrived. The two presses that follow must merge into one step,
         // separate from the drop.
         ASSERT_TRUE(t.toolbox->ClickTool(0, 3));
         const std::size_t before = t.Object(UndoStepsFixture::kMainForm)->Children().size();
         t.sim.MouseMove(t.Screen(t.designer, 61, 201));
         guitest::Pump();
         t.sim.MouseClick();
         ASSERT_TRUE(guitest::WaitFor([&] { return t.Object(UndoStepsFixture::kMainForm)->Children().size() == before + 1; }));
     },
     [](UndoStepsFixture& t) { t.PressRight(2); }, 1},
    {"DeleteAFormWithItsOwnSourceFile", [](UndoStepsFixture&) {},
     [](UndoStepsFixture& t) {
         // Deleting the form takes its source file along, and the single step has to cover both.
         IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, UndoStepsFixture::kMainForm, 0, 0);
         ASSERT_EQ(t.Object(UndoStepsFixture::kMainForm), nullptr);
         ASSERT_EQ(t.studio->GetCurrentProject()->SourceFilesFolder()->FindChildByName("mainForm.qc"), nullptr);
     },
     1},
    {"PasteOfNothingTheFormTakes",
     [](UndoStepsFixture& t) {
         // A menu item is copied, which the form does not accept, so pasting there must leave no
         // step behind.
         t.menus->ShowObject(UndoStepsFixture::kUndoItem);
         t.menus->Copy();
     },
     [](UndoStepsFixture& t) { t.designer->Paste(); }, 0},
    {"AlignOfAlignedControls",
     [](UndoStepsFixture& t) {
         // The two controls must share their left edge beforehand, otherwise aligning them would
         // be a real change.
         t.SelectLabelAndField();
         ASSERT_EQ(t.RectOf(UndoStepsFixture::kTitleLabel).left, t.RectOf(UndoStepsFixture::kNameField).left);
     },
     [](UndoStepsFixture& t) { t.designer->RunContextCommand(kAlignLeft, UndoStepsFixture::kTitleLabel, {}); }, 0},
};

class UndoStepsGui : public UndoStepsFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(UndoStepsGui, TheGestureIsOneStepAndOneUndoRestoresTheSavedProject) {
    const GestureCase& c = GetParam();
    c.setUp(*this);
    if (HasFatalFailure()) return;
    // The project is saved before the steps are counted, so that the count spans the gesture
    // alone.
    const std::string before = Saved();
    const std::size_t steps = studio->UndoCount();
    c.gesture(*this);
    if (HasFatalFailure()) return;
    // The list holds at most the current state and 36 steps.
    EXPECT_EQ(studio->UndoCount(), std::min<std::size_t>(steps + c.steps, CProjectUndo::kDefaultDepth + 1));
    // A gesture without a step is not undone, as Undo would then take back something older. Its
    // saved project must simply be unchanged.
    if (c.steps > 0) {
        studio->Undo();
        EXPECT_EQ(studio->RedoCount(), 1u);
    }
    EXPECT_EQ(Saved(), before);
}

INSTANTIATE_TEST_SUITE_P(Gestures, UndoStepsGui, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(UndoStepsFixture, UndoingAFormsDeletionShowsTheFormAgain) {
    // After the delete the inspector holds nothing, or what the source tree selected when the
    // form's file left it (the main source file): either way Undo brings the form into view.
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kMainForm, 0, 0);
    ASSERT_EQ(designer->ShownFormId(), 0);
    const auto& files = studio->GetCurrentProject()->SourceFilesFolder()->Children();
    ASSERT_FALSE(files.empty());
    const int otherFile = files.front()->Id();
    // Each round of the loop starts with Redo, so the deletion has to be undone once before it.
    studio->Undo();
    for (const int inspected : {0, otherFile}) {
        SCOPED_TRACE(inspected);
        studio->Redo();
        ASSERT_EQ(designer->ShownFormId(), 0);
        // The fake selection is set by hand, so that Undo meets both cases whatever the deletion
        // left behind.
        inspector.selected = inspected;
        studio->Undo();
        EXPECT_EQ(designer->ShownFormId(), kMainForm);
        // More than one tracker means that the form's controls are back as well as its frame.
        EXPECT_GT(designer->Tracker().Trackers().size(), 1u);
        EXPECT_EQ(inspector.selected, kMainForm);
    }
}

TEST_F(UndoStepsFixture, UndoAndRedoKeepTheInspectedObjectSelectedEverywhere) {
    designer->ShowObject(kOkButton);
    ASSERT_EQ(inspector.selected, kOkButton);
    PressRight(1);
    // Cleared after the move, so that the journal holds only the calls made by Undo.
    journal.clear();
    studio->Undo();
    EXPECT_EQ(inspector.selected, kOkButton);
    EXPECT_EQ(designer->Tracker().SelectedIds(), std::vector<int>{kOkButton});
    // Nothing moved the trees or the inspector to the form on the way.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), Call("insp", "SetObject", kMainForm)), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), Call("res", "SelectNode", kMainForm)), 0);
    // The button must be selected in the tree, which also shows that the zero counts above do not
    // come from an empty journal.
    EXPECT_NE(std::find(journal.begin(), journal.end(), Call("res", "SelectNode", kOkButton)), journal.end());
    journal.clear();
    studio->Redo();
    EXPECT_EQ(inspector.selected, kOkButton);
    EXPECT_EQ(designer->Tracker().SelectedIds(), std::vector<int>{kOkButton});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), Call("insp", "SetObject", kMainForm)), 0);
}

}  // namespace
}  // namespace designers::test
