// What keeps a user's work safe across the project's lifecycle: undo bound to the open project,
// adds refused under a parent that cannot hold them, project-folder paths decided by the file
// system, and source-file nodes that two forms share.
#include <functional>

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"

namespace {

// Sends commands to the studio through IdeDispatch or directly, then judges the outcome by the
// size of the project's trees, the length of the undo and redo lists and what the recording bars
// and dialogs noted. A refused command must leave all of these as they were, so the tests take a
// baseline first and compare afterwards. Objects are addressed by id, and an id fetched early
// stays in use after a close or a delete to show whether its object can still be reached.
constexpr int kAddField = 20005;
constexpr int kAddButton = 20006;
constexpr int kAddList = 20011;

// Counts the object itself as well as all its descendants: a leaf gives 1, a folder with two
// leaves gives 3. Equal counts rule out a net add or delete, but not a changed property.
std::size_t CountObjects(const ui::Defined& object) {
    std::size_t n = 1;
    for (const auto& child : object.Children()) n += CountObjects(*child);
    return n;
}

// Lists direct children only, in child order. The folder is dereferenced unchecked, so it must not
// be null.
std::vector<std::string> NamesOf(const ui::Defined* folder) {
    std::vector<std::string> names;
    for (const auto& child : folder->Children()) names.push_back(child->GetProp(ui::kPropName).GetString());
    return names;
}

}  // namespace

using ProjectSafetyTest = EditingTest;

TEST_F(ProjectSafetyTest, AClosedProjectCanNeitherBeReachedNorEditedNorRecorded) {
    // Fetched while the project is open, because the same id is used after the close as a parent
    // that did exist. The add also gives the close something to discard.
    const int strings = Project().StringsFolder()->Id();
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, strings, 0, 0);
    ui.answers = {studio::kAnswerNo};
    ASSERT_EQ(studio->ProjectClose(false), kCloseDiscarded);
    // The closed project stays referenced until the next one replaces it.
    ASSERT_TRUE(studio->GetCurrentProject());
    // Taken after the close, so the comparison at the end covers only the commands sent to the
    // closed project.
    const std::size_t objects = CountObjects(Project().ResourceRoot());

    for (int id : {0, kMainForm, kOkButton, strings}) EXPECT_EQ(studio->GetPtr(id), nullptr) << id;
    ui::Defined::PropMap props;
    EXPECT_FALSE(ide::CopyProps(kOkButton, props));
    EXPECT_EQ(ide::SourceView::FindByName("mainForm.qc"), nullptr);
    studio->CheckPoint(0);
    studio->CheckPointMerge(kOkButton);
    EXPECT_EQ(studio->UndoCount(), 0u);
    // Drops what the add and the close noted; from here on a single entry by any bar fails the
    // test.
    journal.clear();
    EXPECT_EQ(IdeDispatch(ide::kFormDesignerBar, kAddButton, kMainForm, 1, 1), 0);
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, strings, 0, 0);
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kOkButton, 0, 0);
    IdeDispatch(ide::kResourceTreeBar, kActionAddForm, 0, 0, 0);
    // The file really exists, so a missing file cannot be the reason for the two refusals.
    tmp.Write("p/late.qc", "x");
    EXPECT_FALSE(studio->AddProjectFile((tmp / "p" / "late.qc").string(), false));
    EXPECT_FALSE(studio->AddLanguageFile((tmp / "p" / "late.qc").string()));
    // With a project open this asks for the form's name. The empty request list below shows that
    // the refusal comes before the input box.
    studio->AddForm();
    EXPECT_EQ(CountObjects(Project().ResourceRoot()), objects);
    EXPECT_EQ(studio->UndoCount(), 0u);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(ProjectSafetyTest, UndoAndRedoListsStartEmptyAfterOpenNewAndClose) {
    const std::string other = MakeProject("q", "other");
    // Three adds and one undo leave something on both lists; without that, finding them empty
    // later would prove nothing. An ASSERT in a lambda returns from the lambda only, so after a
    // failure here the case still runs.
    auto editAndUndoOnce = [this] {
        for (int i = 0; i < 3; ++i)
            IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, Project().StringsFolder()->Id(), 0, 0);
        studio->Undo();
        ASSERT_TRUE(studio->CanUndo());
        ASSERT_TRUE(studio->CanRedo());
    };
    struct Case {
        const char* what;
        std::function<void()> run;
        // With 1 the list holds just the starting snapshot and nothing earlier to return to, so
        // CanUndo must be false for 1 as well as for 0.
        std::size_t steps;  // on the undo list afterwards
    };
    // The cases share one studio and run in this order, so each starts from the project the one
    // before left open. "open after a close", for example, makes its edits in the other project.
    const Case cases[] = {
        {"close", [this] { EXPECT_EQ(studio->ProjectClose(false), kCloseDiscarded); }, 0},
        // The Open Project command takes the first checkpoint itself; nothing can be undone then.
        {"open another", [&] { ASSERT_TRUE(studio->OpenProject(other)); studio->CheckPoint(0); }, 1},
        {"open after a close", [&] {
             EXPECT_EQ(studio->ProjectClose(false), kCloseDiscarded);
             ASSERT_TRUE(studio->OpenProject(projectPath));
         }, 0},
        // A new project ends with its own first checkpoint.
        {"new", [&] {
             studio->GetWizard().DiscoverWizards();
             studio->GetWizard().SelectWizardByName("Palm Application");
             studio->ProjectNew("fresh", tmp.Path().string());
             ASSERT_TRUE(studio->IsProjectOpen());
         }, 1},
        // A bar that takes checkpoints while no project is open must not leave an empty
        // snapshot that one Undo would bring back over the next project.
        {"checkpoints while closed, then open", [&] {
             // Of the three checkpoints in this case only the last, taken with a project open, may
             // count: hence the expected 1.
             EXPECT_EQ(studio->ProjectClose(false), kCloseDiscarded);
             studio->CheckPoint(0);
             studio->CheckPoint(0);
             ASSERT_TRUE(studio->OpenProject(other));
             studio->CheckPoint(0);
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!studio->IsProjectOpen()) {
            ASSERT_TRUE(studio->OpenProject(projectPath));
        }
        // Scripted anew in each round, because the edits that follow leave changes that a closing
        // case must discard.
        ui.answers = {studio::kAnswerNo};
        editAndUndoOnce();
        const std::string before = studio->GetProjectPath();
        c.run();
        EXPECT_EQ(studio->UndoCount(), c.steps);
        EXPECT_EQ(studio->RedoCount(), 0u);
        EXPECT_FALSE(studio->CanUndo());
        // An undo or redo now changes nothing: no snapshot of another project comes back.
        if (studio->IsProjectOpen()) {
            const std::size_t objects = CountObjects(Project().ResourceRoot());
            // Called although CanUndo is false: the calls themselves must do nothing, whatever a
            // caller checked beforehand.
            studio->Undo();
            studio->Redo();
            EXPECT_EQ(CountObjects(Project().ResourceRoot()), objects);
        }
    }
}

TEST_F(ProjectSafetyTest, AnAddUnderAParentThatCannotHoldItAddsNothingAndTakesNoStep) {
    const int bitmaps = Project().BitmapsFolder()->Id();
    const int strings = Project().StringsFolder()->Id();
    // Both ids are checked against 0 before use, since 0 as a parent means the forms folder and
    // would quietly turn these rows into another case.
    const int sourceNode = IdOf("mainForm.qc");
    const int menu = IdOf("editMenu");
    ASSERT_NE(sourceNode, 0);
    ASSERT_NE(menu, 0);
    struct Case {
        int action;
        int parent;
        const char* what;
    };
    // Some parents miss by one level only: a menu item is refused by the menu bar above its menu,
    // a separator by an item beside which it would stand.
    const Case cases[] = {
        {kAddButton, 0, "control under the forms folder"},
        {kActionAddLabel, sourceNode, "control under a source-file node"},
        {kAddField, kHelloString, "control under a string resource"},
        {kActionAddGraffiti, kOkButton, "control under a control"},
        {kAddList, kMenuBar, "control under a menu bar"},
        {kActionAddMenuBar, kMenuBar, "menu bar under a menu bar"},
        {kActionAddMenuBar, strings, "menu bar under the strings folder"},
        {kActionAddMenu, kMainForm, "menu under a form"},
        {kActionAddMenu, menu, "menu under a menu"},
        {kActionAddMenuItem, kHelloString, "menu item under a string resource"},
        {kActionAddMenuItem, kMenuBar, "menu item under a menu bar"},
        {kActionAddSeparator, kUndoItem, "separator under a menu item"},
        {kActionAddStringResource, bitmaps, "string resource in the bitmaps folder"},
        {kActionAddStringResource, kMainForm, "string resource on a form"},
        {kActionAddBitmapResource, strings, "bitmap resource in the strings folder"},
        {kActionAddBitmapResource, sourceNode, "bitmap resource under a source-file node"},
    };
    const std::size_t resources = CountObjects(Project().ResourceRoot());
    const std::size_t files = CountObjects(Project().FileRoot());
    const auto steps = studio->UndoCount();
    // The baselines are not renewed between rows, so one wrong add makes the later rows fail too;
    // the first row reported is the one to look at.
    for (const Case& c : cases) {
        EXPECT_EQ(IdeDispatch(ide::kFormDesignerBar, c.action, c.parent, 4, 4), 0) << c.what;
        EXPECT_EQ(CountObjects(Project().ResourceRoot()), resources) << c.what;
        EXPECT_EQ(CountObjects(Project().FileRoot()), files) << c.what;
    }
    EXPECT_EQ(studio->UndoCount(), steps);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(studio->IsProjectModified());

    // The same kinds under the parents that hold them are added.
    EXPECT_NE(IdeDispatch(ide::kFormDesignerBar, kAddButton, kMainForm, 4, 4), 0);
    EXPECT_NE(IdeDispatch(ide::kFormDesignerBar, kActionAddMenuItem, menu, 0, 0), 0);
    EXPECT_NE(IdeDispatch(ide::kFormDesignerBar, kActionAddSeparator, menu, 0, 0), 0);
    // One step for each accepted add. The three successes also show that the zeros above were
    // refusals and not a dispatcher that does nothing.
    EXPECT_EQ(studio->UndoCount(), steps + 3);
}

TEST_F(ProjectSafetyTest, TheProjectFolderIsCutOffOnlyWhenTheFileSystemSaysItIsThatFolder) {
    // A sibling whose name differs from the project folder only in letter case is another
    // folder here; a spelling through ".." names the project folder itself.
    tmp.Write("P/a.qc", "x");
    tmp.Write("P/words.txt", "x");
    tmp.Write("p/src/b.qc", "x");
    tmp.Write("p/src/words.txt", "x");
    // Relies on a file system that tells P from p. Where letter case is ignored, this would be the
    // project folder itself and the expected full paths would be wrong.
    const std::string sibling = (tmp / "P").string();
    // Comparing text would cut this after the first "p" and leave "../p/src/b.qc"; resolved by the
    // file system, the rest is "src/b.qc".
    const std::string roundabout = (tmp / "p" / ".." / "p" / "src").string();

    ASSERT_TRUE(studio->AddProjectFile(sibling + "/a.qc", false));
    ASSERT_TRUE(studio->AddProjectFile(roundabout + "/b.qc", true));
    ASSERT_TRUE(studio->AddLanguageFile(sibling + "/words.txt"));
    ASSERT_TRUE(studio->AddLanguageFile(roundabout + "/words.txt"));
    // The flag given to AddProjectFile chose the folder: false for source files, true for gadget
    // files. Only the last child is read in these two, while the language folder is compared whole
    // and so must hold nothing else.
    EXPECT_EQ(NamesOf(Project().SourceFilesFolder()).back(), sibling + "/a.qc");
    EXPECT_EQ(NamesOf(Project().GadgetFilesFolder()).back(), "src/b.qc");
    EXPECT_EQ(NamesOf(Project().LanguageFilesFolder()),
              (std::vector<std::string>{sibling + "/words.txt", "src/words.txt"}));
}

TEST_F(ProjectSafetyTest, DeletingAFormKeepsTheSourceFileNodeThatAnotherFormStillUses) {
    const int sourceNode = IdOf("mainForm.qc");
    ASSERT_NE(sourceNode, 0);
    dialogs.inputs = {"second"};
    studio->AddForm();
    const int second = IdOf("second");
    ASSERT_NE(second, 0);
    // Naming the first form's file here gives the node its second user.
    Object(second)->SetString(PALM::kPropSource, "mainForm.qc");

    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kMainForm, 0, 0);
    EXPECT_EQ(Object(kMainForm), nullptr);
    EXPECT_NE(Object(sourceNode), nullptr);

    // Once its last user goes, the node goes with it.
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, second, 0, 0);
    // The same id was still found after the first delete, so it is the loss of the last user that
    // removes the node.
    EXPECT_EQ(Object(sourceNode), nullptr);
}
