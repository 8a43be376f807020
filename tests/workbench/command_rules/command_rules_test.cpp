#include "kovra/workbench/frame/command_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/project/services/control_bar.h"

namespace {

using workbench::BarState;
using workbench::CommandRules;
using workbench::CommandState;
using workbench::EditTarget;
using workbench::FocusKind;
namespace cmd = workbench::cmd;

// The places the focus can be: nowhere, each bar, a text field inside a bar, another window.
struct Place {
    std::string name;
    CommandState state;
};

std::vector<Place> Places() {
    std::vector<Place> places;
    places.push_back({"nothing", {}});
    for (int kind : {ide::kResourceTreeBar, ide::kSourceTreeBar, ide::kFormDesignerBar, ide::kInspectionBar,
                     ide::kMenuDesignerBar, ide::kOutputBar}) {
        CommandState s;
        s.focus = FocusKind::Bar;
        s.bar = BarState{kind, true, true};
        places.push_back({"bar " + std::to_string(kind), s});
        s.focus = FocusKind::TextField;
        places.push_back({"field in bar " + std::to_string(kind), s});
    }
    CommandState other;
    other.focus = FocusKind::Other;
    places.push_back({"other window", other});
    CommandState editor;
    editor.focus = FocusKind::TextField;
    editor.editorActive = true;
    places.push_back({"source editor", editor});
    return places;
}

// The commands outside the Edit menu depend on the project, the emulator thread and the active
// editor only, never on the focus.
TEST(CommandRules, ProjectAndHelpCommandsInEveryPlace) {
    enum Needs { Always, Project, ProjectIdle, Editor };
    const std::vector<std::pair<int, Needs>> commands{
        {cmd::kProjectNew, Always},       {cmd::kProjectOpen, Always},      {cmd::kProjectClose, Project},
        {cmd::kProjectSave, Project},     {cmd::kAddSourceFile, ProjectIdle}, {cmd::kAddGadgetFile, ProjectIdle},
        {cmd::kAddLanguageFile, ProjectIdle}, {cmd::kInsertNewFile, Project}, {cmd::kBuild, ProjectIdle},
        {cmd::kFindInFiles, Always},      {cmd::kOptions, Always},          {cmd::kHelpTopics, Always},
        {cmd::kEmulatorWebPage, Always},  {cmd::kSimulatorWebPage, Always}, {cmd::kCreatorIdWebPage, Always},
        {cmd::kRunTests, Always},         {cmd::kFormsFirst, Project},      {cmd::kFormsFirst + 50, Project},
        {cmd::kFormsLast, Project},       {cmd::kFormsButton, Project},     {cmd::kFunctionsButton, Editor},  {cmd::kFilePrint, Editor},
        {cmd::kFilePrintDirect, Editor},  {cmd::kFilePrintPreview, Editor}, {cmd::kFilePrintSetup, Always},
        {cmd::kCustomize, Always},        {cmd::kUserToolFirst, Always},    {cmd::kUserToolLast, Always},
        {cmd::kUserToolbarFirst, Always}, {cmd::kUserToolbarLast, Always},
    };
    for (const Place& place : Places()) {
        for (bool open : {false, true}) {
            for (bool busy : {false, true}) {
                for (bool editor : {false, true}) {
                    CommandState s = place.state;
                    s.projectOpen = open;
                    s.emulatorBusy = busy;
                    s.editorActive = editor;
                    for (const auto& [id, needs] : commands) {
                        const bool expected = needs == Always || (needs == Project && open) ||
                                              (needs == ProjectIdle && open && !busy) || (needs == Editor && editor);
                        EXPECT_EQ(CommandRules::IsEnabled(id, s), expected)
                            << "command " << id << " in " << place.name << (open ? ", project open" : ", no project")
                            << (busy ? ", emulator busy" : "") << (editor ? ", editor active" : "");
                        EXPECT_TRUE(CommandRules::IsFrameCommand(id));
                    }
                }
            }
        }
    }
}

TEST(CommandRules, FindInFilesIsCheckedWhileASearchRuns) {
    CommandState s;
    EXPECT_FALSE(CommandRules::Query(cmd::kFindInFiles, s).checked);
    s.findRunning = true;
    EXPECT_EQ(CommandRules::Query(cmd::kFindInFiles, s), (workbench::CommandAnswer{true, true}));
}

TEST(CommandRules, RecentProjectEntriesAreEnabledWhileTheListHoldsThem) {
    CommandState s;
    s.recentCount = 2;
    EXPECT_TRUE(CommandRules::IsEnabled(cmd::kRecentProjectFirst + 1, s));
    EXPECT_FALSE(CommandRules::IsEnabled(cmd::kRecentProjectFirst + 2, s));
    EXPECT_FALSE(CommandRules::IsEnabled(cmd::kRecentProjectLast, s));
    EXPECT_TRUE(CommandRules::IsFrameCommand(cmd::kRecentProjectLast));
    // The bars' toggles are the view's own: the rules leave them to their update handlers.
    EXPECT_FALSE(CommandRules::IsFrameCommand(cmd::kToggleOutput));
}

TEST(CommandRules, UnknownIdsAreDisabledAndNotTheFrames) {
    CommandState s;
    s.projectOpen = true;
    for (int id : {0, 2199, 2300, 2499, 3500, 32803, 32826, 99999}) {
        EXPECT_FALSE(CommandRules::IsEnabled(id, s)) << id;
        EXPECT_FALSE(CommandRules::IsFrameCommand(id)) << id;
        EXPECT_EQ(CommandRules::RouteOf(id, s), EditTarget::None) << id;
    }
}

// One case of the Edit commands: where the focus is, what it offers, and where each command goes.
struct EditCase {
    const char* name;
    CommandState state;
    EditTarget copy, cut, paste, selectAll, undo, redo;
};

CommandState InBar(int kind, bool canCopy, bool canPaste) {
    CommandState s;
    s.projectOpen = true;
    s.focus = FocusKind::Bar;
    s.bar = BarState{kind, canCopy, canPaste};
    s.clipboardHasText = true;
    s.canUndo = true;
    s.canRedo = true;
    return s;
}

CommandState InField(bool readOnly, bool selection, bool clipboard, bool fieldUndo, int barKind = -1) {
    CommandState s;
    s.projectOpen = true;
    s.focus = FocusKind::TextField;
    s.field = {readOnly, selection, fieldUndo, fieldUndo};
    if (barKind >= 0) s.bar = BarState{barKind, true, true};
    s.clipboardHasText = clipboard;
    s.canUndo = true;  // a project edit waits to be undone: the field must not reach it
    s.canRedo = true;
    return s;
}

// The open editor of an inspector row, which has no typing history of its own; a value typed
// there and not taken yet is pending.
CommandState InRowEditor(bool pending, bool projectUndo, bool projectRedo) {
    CommandState s = InField(false, false, true, false, ide::kInspectionBar);
    s.field.rowEditor = true;
    s.pendingEdit = pending;
    s.canUndo = projectUndo;
    s.canRedo = projectRedo;
    return s;
}

// The same editor after Undo gave the typing up: Redo can bring it back.
CommandState GivenUpInRowEditor(bool nothingElse) {
    CommandState s = InRowEditor(false, !nothingElse, !nothingElse);
    s.givenUpEdit = true;
    return s;
}

TEST(CommandRules, EditCommandsGoWhereTheyAct) {
    using T = EditTarget;
    CommandState nothing;
    nothing.canUndo = true;
    nothing.projectOpen = true;
    CommandState other = nothing;
    other.focus = FocusKind::Other;
    CommandState noUndo = InBar(ide::kResourceTreeBar, true, true);
    noUndo.canUndo = noUndo.canRedo = false;

    const std::vector<EditCase> cases{
        {"no focus", nothing, T::None, T::None, T::None, T::None, T::Project, T::None},
        {"other window", other, T::None, T::None, T::None, T::None, T::Project, T::None},
        // The resource tree copies, cuts and pastes its resources through its bar.
        {"resource tree", InBar(ide::kResourceTreeBar, true, true), T::Bar, T::Bar, T::Bar, T::None, T::Project,
         T::Project},
        {"source tree", InBar(ide::kSourceTreeBar, true, true), T::Bar, T::None, T::None, T::None, T::Project,
         T::Project},
        {"resource tree, nothing selected", InBar(ide::kResourceTreeBar, false, false), T::None, T::None, T::None,
         T::None, T::Project, T::Project},
        {"form designer", InBar(ide::kFormDesignerBar, true, true), T::Bar, T::FormDesigner, T::FormDesigner,
         T::FormDesigner, T::FormDesigner, T::Project},
        {"form designer, empty selection and clipboard", InBar(ide::kFormDesignerBar, false, false), T::None, T::None,
         T::None, T::FormDesigner, T::FormDesigner, T::Project},
        {"menu designer", InBar(ide::kMenuDesignerBar, true, true), T::Bar, T::MenuDesigner, T::MenuDesigner, T::None,
         T::MenuDesigner, T::Project},
        {"inspector", InBar(ide::kInspectionBar, true, true), T::Bar, T::None, T::None, T::None, T::Project,
         T::Project},
        {"output", InBar(ide::kOutputBar, true, false), T::Bar, T::None, T::None, T::None, T::Project, T::Project},
        {"nothing to undo", noUndo, T::Bar, T::Bar, T::Bar, T::None, T::None, T::None},
        // A text field takes every Edit command, also inside a bar: its undo is the typing's.
        {"field with selection", InField(false, true, true, true), T::TextField, T::TextField, T::TextField,
         T::TextField, T::TextField, T::TextField},
        {"field without selection or clipboard", InField(false, false, false, false), T::None, T::None, T::None,
         T::TextField, T::None, T::None},
        {"read-only field", InField(true, true, true, false), T::TextField, T::None, T::None, T::TextField, T::None,
         T::None},
        // The Output pane's text, where a build leaves the keys: no typing to undo, so Undo and
        // Redo are the project's as on the bar itself.
        {"read-only field of the output bar", InField(true, true, true, false, ide::kOutputBar), T::TextField,
         T::None, T::None, T::TextField, T::Project, T::Project},
        {"inspector field, no typing yet", InField(false, false, true, false, ide::kInspectionBar), T::None, T::None,
         T::TextField, T::TextField, T::None, T::None},
        {"inspector field after typing", InField(false, true, true, true, ide::kInspectionBar), T::TextField,
         T::TextField, T::TextField, T::TextField, T::TextField, T::TextField},
        {"field in the form designer", InField(false, false, false, true, ide::kFormDesignerBar), T::None, T::None,
         T::None, T::TextField, T::TextField, T::TextField},
        // A row's editor holds a value of the project: Undo and Redo are the project's. A value
        // typed there and not taken yet is the newest change: Undo gives it up, even before any
        // step could be undone, and Redo waits until it is taken or given up.
        {"row editor", InRowEditor(false, true, true), T::None, T::None, T::TextField, T::TextField, T::Project,
         T::Project},
        {"row editor, value typed, nothing else to undo", InRowEditor(true, false, false), T::None, T::None,
         T::TextField, T::TextField, T::TypedValue, T::None},
        {"row editor, value typed, steps to undo and redo", InRowEditor(true, true, true), T::None, T::None,
         T::TextField, T::TextField, T::TypedValue, T::None},
        {"row editor, nothing to undo or redo", InRowEditor(false, false, false), T::None, T::None, T::TextField,
         T::TextField, T::None, T::None},
        // Typing given up there comes back with Redo before any step of the project's.
        {"row editor, typing given up", GivenUpInRowEditor(false), T::None, T::None, T::TextField, T::TextField,
         T::Project, T::TypedValue},
        {"row editor, typing given up, nothing to undo or redo", GivenUpInRowEditor(true), T::None, T::None,
         T::TextField, T::TextField, T::None, T::TypedValue},
    };
    for (const EditCase& c : cases) {
        const std::pair<int, EditTarget> expected[] = {{cmd::kEditCopy, c.copy},       {cmd::kEditCut, c.cut},
                                                        {cmd::kEditPaste, c.paste},     {cmd::kEditSelectAll, c.selectAll},
                                                        {cmd::kEditUndo, c.undo},       {cmd::kEditRedo, c.redo}};
        for (const auto& [id, target] : expected) {
            EXPECT_EQ(CommandRules::RouteOf(id, c.state), target) << c.name << ", command " << id;
            EXPECT_EQ(CommandRules::IsEnabled(id, c.state), target != EditTarget::None) << c.name << ", command " << id;
        }
        // Without a project the Edit commands follow the same rules (a field still edits).
        CommandState closed = c.state;
        closed.projectOpen = false;
        EXPECT_EQ(CommandRules::RouteOf(cmd::kEditCopy, closed), c.copy) << c.name;
    }
}

// The commands that act on the project as it stands take a typed value first; the others, and
// the Edit commands a text field takes itself, leave it in its editor.
TEST(CommandRules, CommandsThatActOnTheProjectTakeATypedValueFirst) {
    const CommandState row = InRowEditor(true, true, true);
    // Those that bring a bar or another editor forward take the keys from the row.
    for (int id : {cmd::kProjectSave, cmd::kProjectClose, cmd::kProjectOpen, cmd::kProjectNew, cmd::kBuild, cmd::kAppExit,
                   cmd::kRecentProjectFirst, cmd::kRecentProjectLast, cmd::kFormsFirst, cmd::kFormsLast,
                   cmd::kAddSourceFile, cmd::kAddGadgetFile, cmd::kAddLanguageFile, cmd::kInsertNewFile,
                   cmd::kActivateProject, cmd::kActivateSource, cmd::kActivateInspection, cmd::kActivateFormDesigner,
                   cmd::kActivateOutput, cmd::kActivateToolBox, cmd::kActivateMenuDesigner, cmd::kWindowFirst,
                   cmd::kWindowLast, cmd::kWindowsDialog})
        EXPECT_TRUE(CommandRules::TakesPendingEditFirst(id, row)) << id;
    for (int id : {cmd::kEditCopy, cmd::kEditCut, cmd::kEditPaste, cmd::kEditSelectAll, cmd::kFileSave, cmd::kOptions,
                   cmd::kToggleOutput, cmd::kFindInFiles, cmd::kHelpTopics, cmd::kFormsButton})
        EXPECT_FALSE(CommandRules::TakesPendingEditFirst(id, row)) << id;
    // Undo gives the typed value up and Redo waits: neither takes it as a step. Away from the
    // row (or with nothing typed there) they are the project's and take first what is pending.
    EXPECT_FALSE(CommandRules::TakesPendingEditFirst(cmd::kEditUndo, row));
    EXPECT_FALSE(CommandRules::TakesPendingEditFirst(cmd::kEditRedo, row));
    CommandState tree;
    tree.focus = FocusKind::Bar;
    tree.bar = BarState{ide::kResourceTreeBar, true, true};
    tree.pendingEdit = true;
    tree.canUndo = tree.canRedo = true;
    EXPECT_TRUE(CommandRules::TakesPendingEditFirst(cmd::kEditUndo, tree));
    EXPECT_TRUE(CommandRules::TakesPendingEditFirst(cmd::kEditRedo, tree));
    EXPECT_TRUE(CommandRules::TakesPendingEditFirst(cmd::kEditUndo, InRowEditor(false, true, true)));
    // Undo in a field with a typing history of its own undoes the typing, not the project.
    const CommandState field = InField(false, false, true, true, ide::kInspectionBar);
    EXPECT_FALSE(CommandRules::TakesPendingEditFirst(cmd::kEditUndo, field));
    EXPECT_FALSE(CommandRules::TakesPendingEditFirst(cmd::kEditRedo, field));
    // Where Undo cannot act it takes nothing either.
    EXPECT_FALSE(CommandRules::TakesPendingEditFirst(cmd::kEditRedo, InRowEditor(true, true, false)));
}

}  // namespace
