// The action dispatcher: each action code's effect on the model, its notifications and steps.
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/project/services/ide_dispatch.h"

using DispatchTest = EditingTest;

namespace {

// Reads both coordinates without a check, so a caller that may hold an object without a position
// tests HasProp(kPropX) first, as the control table test does.
ui::Point PointOf(ui::Defined* object) {
    return {object->GetProp(ui::kPropX).GetInt(), object->GetProp(ui::kPropY).GetInt()};
}

// Whether the pool would hand out the id.
bool IsFree(int id) {
    // Draws ids from the pool until one reaches the wanted id or the pool runs dry. This relies on
    // ids coming out in rising order: if 1300 is held, the draw jumps from below it to a higher
    // id, the loop stops there, and the last id drawn is not 1300.
    std::vector<int> taken;
    for (int next = ui::NewControlId(); next != ui::kNoId; next = ui::NewControlId()) {
        taken.push_back(next);
        if (next >= id) break;
    }
    // An empty draw means that the pool had nothing left, so the id counts as not free; the check
    // also keeps back() off an empty vector.
    const bool free = !taken.empty() && taken.back() == id;
    // The drawn ids go back, or the question itself would use them up and change the ids that
    // later additions get.
    for (int next : taken) ui::ReleaseId(next);
    return free;
}

ui::Size SizeOf(ui::Defined* object) {
    return {object->GetProp(ui::kPropW).GetInt(), object->GetProp(ui::kPropH).GetInt()};
}

}  // namespace

TEST(ActionToTypeCodeTest, MapsTheAddActionsAndNothingElse) {
    // The type codes do not follow the order of the actions (20007 gives 6, 20008 gives 4), so the
    // pairs are written out. The zero rows cover codes next to the add actions, 20018 in their
    // midst, and values well away from them.
    const std::pair<int, int> table[] = {
        {20004, 1},  {20005, 2},  {20006, 3},  {20007, 6},  {20008, 4},  {20009, 5},  {20010, 9},
        {20011, 8},  {20012, 7},  {20013, 12}, {20014, 20}, {20015, 10}, {20016, 13}, {20017, 11},
        {20019, 19}, {20020, 14}, {20021, 17}, {20018, 0},  {20022, 0},  {20027, 0},  {20003, 0},
        {19999, 0},  {20038, 0},  {0, 0},
    };
    for (const auto& [action, type] : table) EXPECT_EQ(ActionToTypeCode(action), type) << action;
}

TEST_F(DispatchTest, EachControlActionAddsItsKindToTheFormAtThePoint) {
    const std::pair<int, const char*> table[] = {
        {20004, "class PALM::Label"},    {20005, "class PALM::Field"},       {20006, "class PALM::Button"},
        {20007, "class PALM::CheckBox"}, {20008, "class PALM::PushButton"},  {20009, "class PALM::RepeatButton"},
        {20010, "class PALM::Selector"}, {20011, "class PALM::List"},        {20012, "class PALM::Popup"},
        {20013, "class PALM::Scroll"},   {20014, "class PALM::Slider"},      {20015, "class PALM::Bitmap"},
        {20016, "class PALM::Gadget"},   {20017, "class PALM::Graffiti"},
    };
    // Each control gets its own x: 3, 10, 17 and so on up to 94 for the fourteenth, with y fixed
    // at 100. Two drops on one point would bring in the shift for taken points and spoil the
    // position check.
    int x = 3;
    for (const auto& [action, type] : table) {
        // Emptied for each kind, so that the calls found below belong to this addition.
        journal.clear();
        const auto steps = studio->UndoCount();
        const int id = IdeDispatch(ide::kFormDesignerBar, action, kMainForm, x, 100);
        ASSERT_NE(id, 0) << action;
        ui::Defined* made = Object(id);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(ui::TypeName(made), type);
        EXPECT_EQ(made->Parent(), Object(kMainForm));
        // A new control goes to the end of the form's children, after those already there.
        EXPECT_EQ(Object(kMainForm)->Children().back().get(), made);
        // Not every kind need have a position; one without the x property has nothing to compare.
        if (made->HasProp(ui::kPropX)) {
            EXPECT_EQ(PointOf(made), (ui::Point{x, 100})) << type;
        }
        EXPECT_TRUE(Journaled(Call("form", "AddObject", id)));
        EXPECT_EQ(studio->UndoCount(), steps + 1) << type;
        x += 7;
    }
}

TEST_F(DispatchTest, AButtonDroppedOnATakenPointMovesByFiveAndFive) {
    // The same point is asked for three times. The second drop finds (20, 30) taken and moves to
    // (25, 35); the third finds both taken and moves twice, to (30, 40).
    const ui::Point expected[] = {{20, 30}, {25, 35}, {30, 40}};
    for (const ui::Point& point : expected) {
        const int id = IdeDispatch(ide::kFormDesignerBar, 20006, kMainForm, 20, 30);
        ASSERT_NE(id, 0);
        EXPECT_EQ(PointOf(Object(id)), point);
        EXPECT_EQ(SizeOf(Object(id)), (ui::Size{40, 12}));
    }
    // The sample's button sits at (60, 140): a drop there moves off it.
    const int id = IdeDispatch(ide::kFormDesignerBar, 20006, kMainForm, 60, 140);
    EXPECT_EQ(PointOf(Object(id)), (ui::Point{65, 145}));
}

// The parent is looked up before anything is made: with no object under 7777 the result is 0, no
// undo step is taken and no bar hears of it.
TEST_F(DispatchTest, AddToAMissingParentMakesNothing) {
    const auto steps = studio->UndoCount();
    EXPECT_EQ(IdeDispatch(ide::kFormDesignerBar, 20006, 7777, 1, 1), 0);
    EXPECT_EQ(studio->UndoCount(), steps);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatchTest, MenuBarMenuItemAndSeparator) {
    const int bar = IdeDispatch(ide::kFormDesignerBar, kActionAddMenuBar, kMainForm, 0, 0);
    ASSERT_NE(bar, 0);
    EXPECT_EQ(ui::TypeName(Object(bar)), "class ui::MenuBar");
    // Adding a menu bar also runs the frame command that OpenObject runs for a menu item, which
    // brings the menu designer forward.
    EXPECT_TRUE(Journaled("frame.RunCommand(268)"));

    // Each result serves as the parent of the next addition: the form holds the bar, the bar holds
    // the menu, and the menu holds both the item and the separator.
    const int menu = IdeDispatch(ide::kFormDesignerBar, kActionAddMenu, bar, 0, 0);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(ui::TypeName(Object(menu)), "class ui::Menu");
    const int item = IdeDispatch(ide::kFormDesignerBar, kActionAddMenuItem, menu, 0, 0);
    ASSERT_NE(item, 0);
    EXPECT_EQ(Object(item)->Parent(), Object(menu));

    const int separator = IdeDispatch(ide::kFormDesignerBar, kActionAddSeparator, menu, 0, 0);
    ASSERT_NE(separator, 0);
    // A separator is not a class of its own but a MenuItem that answers true to IsSeparator, so
    // the type alone would not tell it from the item added before it.
    auto* made = dynamic_cast<ui::MenuItem*>(Object(separator));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsSeparator());
    EXPECT_EQ(Object(menu)->Children().back().get(), made);
}

TEST_F(DispatchTest, StringAndBitmapResourcesAreAddedButGiveNoId) {
    const auto strings = Project().StringsFolder()->Children().size();
    const auto bitmaps = Project().BitmapsFolder()->Children().size();
    // Here 0 does not mean failure. The resource is made all the same, so the test has to look in
    // the folders for it.
    EXPECT_EQ(IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, Project().StringsFolder()->Id(), 0, 0), 0);
    EXPECT_EQ(IdeDispatch(ide::kResourceTreeBar, kActionAddBitmapResource, Project().BitmapsFolder()->Id(), 0, 0), 0);
    ASSERT_EQ(Project().StringsFolder()->Children().size(), strings + 1);
    ASSERT_EQ(Project().BitmapsFolder()->Children().size(), bitmaps + 1);
    EXPECT_TRUE(dynamic_cast<ui::ResString*>(Project().StringsFolder()->Children().back().get()));
    EXPECT_TRUE(dynamic_cast<ui::ResBitmap*>(Project().BitmapsFolder()->Children().back().get()));
    // One branch update in the resource tree for the string and one for the bitmap.
    EXPECT_EQ(CallsOf("res.UpdateParentBranch").size(), 2u);
}

TEST_F(DispatchTest, DeletingAFormTakesItsControlsAndItsSourceNodeButNotTheFile) {
    // The id is taken while the node exists; after the delete the name would find nothing.
    const int sourceNode = IdOf("mainForm.qc");
    ASSERT_NE(sourceNode, 0);
    const auto sourceFile = tmp / "p" / "mainForm.qc";
    // Puts a real file on disk, so that the check after the delete shows the dispatcher leaving it
    // alone.
    tmp.Write("p/mainForm.qc", "// main form\n");
    const auto steps = studio->UndoCount();

    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kMainForm, 0, 0);
    for (int id : {kMainForm, kTitleLabel, kOkButton, kNameField, kMenuBar, kUndoItem, sourceNode})
        EXPECT_EQ(Object(id), nullptr) << id;
    EXPECT_TRUE(std::filesystem::exists(sourceFile));
    EXPECT_TRUE(Project().FormsFolder()->Children().empty());
    // The source node goes in the form's step.
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    // Each tree is told about the node that it shows: the source tree about the file's node, the
    // resource tree about the form.
    EXPECT_TRUE(Journaled(Call("src", "DeleteNode", sourceNode)));
    EXPECT_TRUE(Journaled(Call("res", "DeleteNode", kMainForm)));
    EXPECT_TRUE(Journaled("menu.Reload()"));

    // One undo has to bring back both the controls and the source node, which shows that they went
    // in the same step.
    studio->Undo();
    EXPECT_NE(Object(kOkButton), nullptr);
    EXPECT_NE(IdOf("mainForm.qc"), 0);
}

TEST_F(DispatchTest, DeletingAFormUnderSuspensionIsOneStep) {
    const auto steps = studio->UndoCount();
    // Runs the delete inside a suspension, as a caller that groups several changes would. By the
    // end the count may rise by one: a step for the delete and another for CheckPoint(0) would
    // make two.
    studio->SuspendUndo();
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kMainForm, 0, 0);
    studio->ResumeUndo();
    studio->CheckPoint(0);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

TEST_F(DispatchTest, DeletingTheFormsMenuBarLeavesTheFormWithoutOneInTheSameStep) {
    ui::Defined* form = Object(kMainForm);
    // The form is made to use the bar, and the checkpoint after it closes that edit as a step of
    // its own, so the count taken next measures the delete alone.
    form->SetInt(PALM::kPropMenuBar, kMenuBar);
    studio->CheckPoint(0);
    const auto steps = studio->UndoCount();

    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, kMenuBar, 0, 0);
    ASSERT_EQ(Object(kMenuBar), nullptr);
    // The form's reference is reset along with the bar. Left at 1300, it would point at whatever
    // object got that id next.
    EXPECT_EQ(Object(kMainForm)->GetProp(PALM::kPropMenuBar).GetInt(), 0);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_TRUE(Journaled("insp.UpdateRows()"));

    // The next menu bar (which may take the freed id) is not the form's until chosen.
    EXPECT_TRUE(IsFree(kMenuBar));
    ASSERT_NE(IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, kMainForm, 0, 0), 0);
    EXPECT_EQ(Object(kMainForm)->GetProp(PALM::kPropMenuBar).GetInt(), 0);

    // Undone, the bar comes back as the form's; redone, both go again.
    studio->Undo();
    // The first undo took back the newly added bar; this one takes back the delete. The bar
    // returns under its old id, which the form's restored property needs in order to match.
    studio->Undo();
    ASSERT_NE(Object(kMenuBar), nullptr);
    EXPECT_EQ(Object(kMainForm)->GetProp(PALM::kPropMenuBar).GetInt(), kMenuBar);
    // A single redo repeats the delete, the bar and the form's reference together.
    studio->Redo();
    EXPECT_EQ(Object(kMenuBar), nullptr);
    EXPECT_EQ(Object(kMainForm)->GetProp(PALM::kPropMenuBar).GetInt(), 0);
}

TEST_F(DispatchTest, WhatCannotBeDeletedStays) {
    const auto steps = studio->UndoCount();
    // Tried in turn are two folders, the root of the resource tree and an id that resolves to
    // nothing. None may lead to a step or a notification.
    for (int id : {0 /* the forms folder */, Project().StringsFolder()->Id(), Project().ResourceRoot().Id(), 7777})
        IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, id, 0, 0);
    EXPECT_EQ(studio->UndoCount(), steps);
    EXPECT_TRUE(journal.empty());
    // Id 0 still finds the forms folder, so a delete sent with id 0 has not removed it.
    EXPECT_EQ(studio->GetPtr(0), Project().FormsFolder());
}

TEST_F(DispatchTest, DeleteKeepsAnIdThatAnotherObjectStillHolds) {
    // Two strings made to share an id, as damaged data can leave them.
    const int first = kHelloString;
    ui::Defined* second = Project().StringsFolder()->Children().back().get();
    ASSERT_NE(second->Id(), first);
    // The second string's own id is noted before it is overwritten, then given back to the pool by
    // hand, since no object holds it any longer.
    const int freed = second->Id();
    second->SetId(first);
    ui::ReleaseId(freed);

    // Removes one of the two holders. Freeing the id now would let the pool give it to a third
    // object while the other string still uses it.
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, first, 0, 0);
    ASSERT_NE(Object(first), nullptr);  // the other holder
    EXPECT_FALSE(IsFree(first));

    // This removes the last holder, and now the id does go back to the pool.
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, first, 0, 0);
    EXPECT_EQ(Object(first), nullptr);
    EXPECT_TRUE(IsFree(first));
    EXPECT_TRUE(IsFree(freed));
}

TEST_F(DispatchTest, MoveUpAndDownRefreshTheParentAndGiveTheFocusBack) {
    const int folder = Project().SourceFilesFolder()->Id();
    // The second of the sample's two source files, so a move up really changes the order.
    const int second = IdOf("mainForm.qc");
    struct Case {
        ide::ControlBar* focused;
        std::string focusCall;
    };
    const Case cases[] = {
        {&resourceTree, "res.FocusTreeControl()"},
        {&sourceTree, "src.FocusTreeControl()"},
        {&inspector, "frame.FocusBar(7)"},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        journal.clear();
        frame.focused = c.focused;
        IdeDispatch(ide::kSourceTreeBar, kActionMoveUpObject, second, 0, 0);
        // Both trees refresh the parent folder, then the designers reload, and the focus is given
        // back last. A tree takes it through its own call, the inspector through the frame; with
        // no bar focused there is no such call.
        Journal expected = {Call("res", "RefreshNode", folder), Call("src", "RefreshNode", folder), "form.Reload()",
                            "menu.Reload()"};
        if (!c.focusCall.empty()) expected.push_back(c.focusCall);
        EXPECT_EQ(journal, expected);
        // Puts the file back in second place, or the next case would try to move up a file that is
        // already first.
        IdeDispatch(ide::kSourceTreeBar, kActionMoveDownObject, second, 0, 0);
    }
    // Not a tree node: nothing.
    journal.clear();
    IdeDispatch(ide::kSourceTreeBar, kActionMoveUpObject, 7777, 0, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatchTest, AMoveThatChangesNothingTakesNoStep) {
    const int first = IdOf("sample.qc");
    const auto steps = studio->UndoCount();
    // The file is already first, so the order stays the same and no undo step is spent on it.
    IdeDispatch(ide::kSourceTreeBar, kActionMoveUpObject, first, 0, 0);
    EXPECT_EQ(studio->UndoCount(), steps);
    // With two files in the folder, one move down makes the first one the last.
    IdeDispatch(ide::kSourceTreeBar, kActionMoveDownObject, first, 0, 0);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_EQ(Project().SourceFilesFolder()->Children().back()->Id(), first);
}

TEST_F(DispatchTest, CopyAndPasteGoToTheFocusedBarOrElseToTheSendersBar) {
    // A context menu's command may come before the focus is back on the bar that showed it.
    IdeDispatch(ide::kResourceTreeBar, kActionCopyObject, 0, 0, 0);
    IdeDispatch(ide::kResourceTreeBar, kActionPasteObject, 0, 0, 0);
    EXPECT_EQ(journal, (Journal{"res.Copy()", "res.Paste()"}));
    journal.clear();
    // The project service is not a bar, and no bar has the focus, so the command has nowhere to
    // go.
    IdeDispatch(ide::kProjectService, kActionPasteObject, 0, 0, 0);
    EXPECT_TRUE(journal.empty());
    // Once a bar has the focus it wins over the sender: both commands name the resource tree, yet
    // the form designer gets them.
    frame.focused = &formDesigner;
    IdeDispatch(ide::kResourceTreeBar, kActionCopyObject, 0, 0, 0);
    IdeDispatch(ide::kResourceTreeBar, kActionPasteObject, 0, 0, 0);
    EXPECT_EQ(journal, (Journal{"form.Copy()", "form.Paste()"}));
}

TEST_F(DispatchTest, SelectAndTheActionsThatDoNothing) {
    EXPECT_EQ(IdeDispatch(ide::kFormDesignerBar, kActionSelect, kOkButton, 0, 0), 0);
    // A selection reaches the other bars but is not sent back to the form designer, which reported
    // it.
    EXPECT_FALSE(CallsOf("res.SelectNode").empty());
    EXPECT_TRUE(CallsOf("form.").empty());
    journal.clear();
    const auto steps = studio->UndoCount();
    // These codes must come back with 0 and leave no trace, neither a notification nor an undo
    // step. The last two, 19999 and 20038, are also among the codes that map to no type.
    for (int action : {20002, 20028, 20029, 20030, 20031, 20032, 20035, 20036, 19999, 20038})
        EXPECT_EQ(IdeDispatch(ide::kFormDesignerBar, action, kOkButton, 0, 0), 0) << action;
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(studio->UndoCount(), steps);
}
