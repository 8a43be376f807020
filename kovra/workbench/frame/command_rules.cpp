#include "kovra/workbench/frame/command_rules.h"

#include "kovra/project/services/control_bar.h"

namespace workbench {
namespace {

bool InRange(int id, int first, int last) { return id >= first && id <= last; }

bool IsEditCommand(int id) {
    switch (id) {
    case cmd::kEditCopy:
    case cmd::kEditCut:
    case cmd::kEditPaste:
    case cmd::kEditSelectAll:
    case cmd::kEditUndo:
    case cmd::kEditRedo:
        return true;
    default:
        return false;
    }
}

// The designer that a focused bar stands for, or None.
EditTarget DesignerOf(const CommandState& state) {
    if (state.focus != FocusKind::Bar || !state.bar) return EditTarget::None;
    if (state.bar->kind == ide::kFormDesignerBar) return EditTarget::FormDesigner;
    if (state.bar->kind == ide::kMenuDesignerBar) return EditTarget::MenuDesigner;
    return EditTarget::None;
}

bool IsResourceTree(const CommandState& state) {
    return state.focus == FocusKind::Bar && state.bar && state.bar->kind == ide::kResourceTreeBar;
}

// A read-only field of a bar (the Output pane after a build) has no typing to undo: Undo and
// Redo there are the project's, as on the bar itself.
bool ReadOnlyInBar(const CommandState& state) { return state.bar && state.field.readOnly; }

EditTarget RouteInTextField(int id, const CommandState& state) {
    const TextFieldState& field = state.field;
    const bool clipboardHasText = state.clipboardHasText;
    switch (id) {
    case cmd::kEditCopy:
        return field.hasSelection ? EditTarget::TextField : EditTarget::None;
    case cmd::kEditCut:
        return field.hasSelection && !field.readOnly ? EditTarget::TextField : EditTarget::None;
    case cmd::kEditPaste:
        return clipboardHasText && !field.readOnly ? EditTarget::TextField : EditTarget::None;
    case cmd::kEditSelectAll:
        return EditTarget::TextField;
    case cmd::kEditUndo:
        // What is typed into an inspector row is given up, never taken as a step to be undone
        // (a Redo would bring back a value the user threw away).
        if (field.rowEditor && state.pendingEdit) return EditTarget::TypedValue;
        if (field.canUndo) return EditTarget::TextField;
        if (field.rowEditor) return state.canUndo ? EditTarget::Project : EditTarget::None;
        return ReadOnlyInBar(state) && state.canUndo ? EditTarget::Project : EditTarget::None;
    case cmd::kEditRedo:
        // As in a text field, new typing ends what could be redone: Redo would either throw the
        // typed value away or take it as a step that empties the redo list.
        if (field.rowEditor && state.givenUpEdit) return EditTarget::TypedValue;
        if (field.rowEditor && state.pendingEdit) return EditTarget::None;
        if (field.canRedo) return EditTarget::TextField;
        return (field.rowEditor || ReadOnlyInBar(state)) && state.canRedo ? EditTarget::Project : EditTarget::None;
    default:
        return EditTarget::None;
    }
}

}  // namespace

EditTarget CommandRules::RouteOf(int id, const CommandState& state) {
    if (!IsEditCommand(id)) return EditTarget::None;
    if (state.focus == FocusKind::TextField) return RouteInTextField(id, state);

    const EditTarget designer = DesignerOf(state);
    switch (id) {
    case cmd::kEditCopy:
        // Every bar copies through its own Copy (the project tree copies its objects).
        return state.focus == FocusKind::Bar && state.bar && state.bar->canCopy ? EditTarget::Bar : EditTarget::None;
    case cmd::kEditCut:
        // The designers and the resource tree cut; elsewhere a bar's Cut would do nothing.
        if (designer != EditTarget::None) return state.bar->canCopy ? designer : EditTarget::None;
        return IsResourceTree(state) && state.bar->canCopy ? EditTarget::Bar : EditTarget::None;
    case cmd::kEditPaste:
        // The designers paste objects, the resource tree resources into their folders.
        if (designer != EditTarget::None) return state.bar->canPaste ? designer : EditTarget::None;
        return IsResourceTree(state) && state.bar->canPaste ? EditTarget::Bar : EditTarget::None;
    case cmd::kEditSelectAll:
        return designer == EditTarget::FormDesigner ? designer : EditTarget::None;
    case cmd::kEditUndo:
        if (!state.canUndo) return EditTarget::None;
        // The designers keep their selection across the undo.
        return designer != EditTarget::None ? designer : EditTarget::Project;
    case cmd::kEditRedo:
        return state.canRedo ? EditTarget::Project : EditTarget::None;
    default:
        return EditTarget::None;
    }
}

namespace {

// The answer for a command the rules own; none for any other id.
std::optional<CommandAnswer> Answer(int id, const CommandState& state) {
    const bool open = state.projectOpen;
    const bool canAddFiles = open && !state.emulatorBusy;
    if (IsEditCommand(id)) return CommandAnswer{CommandRules::RouteOf(id, state) != EditTarget::None, false};
    if (InRange(id, cmd::kFormsFirst, cmd::kFormsLast) || id == cmd::kFormsButton) return CommandAnswer{open, false};
    if (id == cmd::kFunctionsButton) return CommandAnswer{state.editorActive, false};
    if (InRange(id, cmd::kNewHorizontalGroup, cmd::kTabClose)) return CommandAnswer{TabGroupRules::IsEnabled(id, state.tabGroups), false};
    if (InRange(id, cmd::kWindowFirst, cmd::kWindowLast))
        return CommandAnswer{id - cmd::kWindowFirst < state.editorCount, false};
    // The user tools run whatever is open (a macro without a value stands for nothing); a
    // developer's toolbar that does not exist is disabled by its own update.
    if (InRange(id, cmd::kUserToolFirst, cmd::kUserToolLast) || InRange(id, cmd::kUserToolbarFirst, cmd::kUserToolbarLast))
        return CommandAnswer{true, false};
    if (InRange(id, cmd::kRecentProjectFirst, cmd::kRecentProjectLast))
        return CommandAnswer{id - cmd::kRecentProjectFirst < state.recentCount, false};
    switch (id) {
    case cmd::kProjectNew:
    case cmd::kProjectOpen:
    case cmd::kOptions:
    case cmd::kCustomize:
    case cmd::kHelpTopics:
    case cmd::kEmulatorWebPage:
    case cmd::kSimulatorWebPage:
    case cmd::kCreatorIdWebPage:
    case cmd::kRunTests:
    case cmd::kFilePrintSetup:
    case cmd::kKeyboardMap:
    case cmd::kWindowsDialog:
        return CommandAnswer{true, false};
    case cmd::kFileSave:
    case cmd::kFileSaveAs:
    case cmd::kFileClose:
    case cmd::kFilePrint:
    case cmd::kFilePrintDirect:
    case cmd::kFilePrintPreview:
        return CommandAnswer{state.editorActive, false};
    case cmd::kProjectClose:
    case cmd::kProjectSave:
    case cmd::kInsertNewFile:
        return CommandAnswer{open, false};
    case cmd::kAddSourceFile:
    case cmd::kAddGadgetFile:
    case cmd::kAddLanguageFile:
    case cmd::kBuild:
        return CommandAnswer{canAddFiles, false};
    case cmd::kFindInFiles:
        // Always enabled: while a search runs the command cancels it.
        return CommandAnswer{true, state.findRunning};
    default:
        return std::nullopt;
    }
}

}  // namespace

CommandAnswer CommandRules::Query(int id, const CommandState& state) { return Answer(id, state).value_or(CommandAnswer{}); }

bool CommandRules::IsFrameCommand(int id) { return Answer(id, CommandState{}).has_value(); }

bool CommandRules::TakesPendingEditFirst(int id, const CommandState& state) {
    if (id == cmd::kEditUndo || id == cmd::kEditRedo) {
        const EditTarget target = RouteOf(id, state);
        return target == EditTarget::Project || target == EditTarget::FormDesigner || target == EditTarget::MenuDesigner;
    }
    if (InRange(id, cmd::kRecentProjectFirst, cmd::kRecentProjectLast) || InRange(id, cmd::kFormsFirst, cmd::kFormsLast) ||
        InRange(id, cmd::kWindowFirst, cmd::kWindowLast))
        return true;
    switch (id) {
    case cmd::kProjectNew:
    case cmd::kProjectOpen:
    case cmd::kProjectClose:
    case cmd::kProjectSave:
    case cmd::kBuild:
    case cmd::kAppExit:
    case cmd::kAddSourceFile:
    case cmd::kAddGadgetFile:
    case cmd::kAddLanguageFile:
    case cmd::kInsertNewFile:
    case cmd::kActivateProject:
    case cmd::kActivateSource:
    case cmd::kActivateInspection:
    case cmd::kActivateFormDesigner:
    case cmd::kActivateOutput:
    case cmd::kActivateToolBox:
    case cmd::kActivateMenuDesigner:
    case cmd::kWindowsDialog:
        return true;
    default:
        return false;
    }
}

}  // namespace workbench
