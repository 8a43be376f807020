// When each command of the main frame can act, and where the Edit commands go. The frame gathers
// a CommandState from its windows at each update pass and asks CommandRules; the rules hold no
// windows, so every case is tested without a display.
#pragma once

#include <optional>

#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/tab_group_rules.h"

namespace workbench {

// What has the keyboard focus, as far as the Edit commands care.
enum class FocusKind {
    Nothing,        // no window of the program has the focus
    TextField,      // a text entry (a field of a bar or a dialog, or the source editor)
    Bar,            // a docking bar (see CommandState::bar) or a window inside it, no text field
    Other,          // any other window
};

// Where an Edit command goes.
enum class EditTarget {
    None,          // nowhere: the command does nothing here
    TextField,     // the focused text field (its own clipboard, undo and selection)
    Bar,           // the focused bar's Copy, Cut or Paste
    FormDesigner,  // the form designer (its selection is kept across an undo)
    MenuDesigner,  // the menu designer (likewise)
    Project,       // the project's snapshot undo and redo
    TypedValue,    // the value typed into an inspector row's editor: Undo gives the typing up,
                   // Redo brings it back while that editor is open
};

// The focused text field.
struct TextFieldState {
    bool readOnly = false;
    bool hasSelection = false;
    bool canUndo = false;  // the field's own typing history
    bool canRedo = false;
    // The open editor of an inspector row: what it holds goes into the project, so without a
    // typing history of its own the project's undo and redo act there. A value typed there and
    // not taken yet (CommandState::pendingEdit) is the newest change: Undo gives it up, and
    // Redo waits until it is taken or given up; given up, Redo brings it back while that editor
    // stays open and nothing new is typed there.
    bool rowEditor = false;
};

// The focused bar: the first edit-capable bar that is the focus window or one of its ancestors.
struct BarState {
    int kind = -1;  // ide::BarKind
    bool canCopy = false;
    bool canPaste = false;
};

struct CommandState {
    bool projectOpen = false;
    bool emulatorBusy = false;     // the emulator thread is uploading or launching
    bool findRunning = false;      // a Find in Files search runs
    bool editorActive = false;     // a source editor view is the active document
    FocusKind focus = FocusKind::Nothing;
    TextFieldState field;          // when focus is TextField
    std::optional<BarState> bar;   // the bar that holds the focus, also around a text field
    bool clipboardHasText = false;
    bool canUndo = false;          // the project's snapshot undo
    bool canRedo = false;
    bool pendingEdit = false;      // a value typed into an inspector row and not taken yet
    bool givenUpEdit = false;      // the typing Undo gave up there, which Redo brings back
    int recentCount = 0;           // entries of the recent-project list
    int editorCount = 0;           // open editor pages
    TabGroupState tabGroups;       // the editor area's groups, at the active page
};

struct CommandAnswer {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandAnswer&) const = default;
};

class CommandRules {
public:
    // Whether the command is enabled and checked; an id the frame does not own gives disabled.
    static CommandAnswer Query(int id, const CommandState& state);
    static bool IsEnabled(int id, const CommandState& state) { return Query(id, state).enabled; }

    // Where Copy, Cut, Paste, Select All, Undo and Redo go; None for other ids and where the
    // command cannot act. A text field takes them all, also inside a bar, so that Undo in a
    // bar's field undoes the typing and not a project edit.
    static EditTarget RouteOf(int id, const CommandState& state);

    // True for the ids Query answers for.
    static bool IsFrameCommand(int id);

    // Whether the command acts on the project as it stands (saves, builds, closes or opens a
    // project, quits, undoes or redoes it, adds to it, shows another form) or takes the keys
    // from the inspector (brings a bar or another editor forward): a value typed into the
    // inspector and not taken yet is taken first, and the command does not run when it is
    // refused.
    static bool TakesPendingEditFirst(int id, const CommandState& state);
};

}  // namespace workbench
