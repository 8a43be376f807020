// The snapshot of the program's state that the command rules read, gathered from the frame's
// windows at each update pass.
#include <wx/clipbrd.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textentry.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/upload/emulator_thread.h"
#include "kovra/workbench/controls/checked_property_grid.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/find/find_in_files_worker.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/editor_book.h"
#include "kovra/workbench/frame/frame_focus.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

TextFieldState FieldState(wxTextEntryBase& field) {
    TextFieldState state;
    state.readOnly = !field.IsEditable();
    long from = 0, to = 0;
    field.GetSelection(&from, &to);
    state.hasSelection = from != to;
    state.canUndo = field.CanUndo();
    state.canRedo = field.CanRedo();
    return state;
}

// The question goes to the X server and waits for the clipboard's owner, so the answer is kept
// for a moment: the update passes come at every idle time. While a question waits, the toolkit
// runs events, an update pass among them: while the clipboard is open, that pass takes the last
// answer rather than open it a second time.
bool ClipboardHasText() {
    static wxLongLong askedAt = 0;
    static bool hasText = false;
    const wxLongLong now = wxGetLocalTimeMillis();
    if (wxTheClipboard->IsOpened() || (askedAt != 0 && now - askedAt < 500 && now >= askedAt)) return hasText;
    {
        wxClipboardLocker locker;
        hasText = !!locker && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
    }
    askedAt = wxGetLocalTimeMillis();
    return hasText;
}

// A row's editor is a child of its grid (a combo box's text, of the combo inside it).
bool InPropertyGrid(const wxWindow* window) {
    for (; window; window = window->GetParent())
        if (wxDynamicCast(window, wxPropertyGrid)) return true;
    return false;
}

}  // namespace

FocusedWindows FindFocused() {
    FocusedWindows found;
    found.focus = wxWindow::FindFocus();
    if (!found.focus) return found;
    // Text controls, combo boxes and the source editor are all text entries.
    found.field = dynamic_cast<wxTextEntryBase*>(found.focus);
    // After Return a grid keeps the keys beside its row's open editor, which shows its value
    // selected and takes the next keys: the Edit commands act on that text as on a focused one.
    if (!found.field) {
        found.grid = dynamic_cast<controls::CCheckedPropertyGrid*>(found.focus);
        found.field = found.grid ? found.grid->EditorBesideTheKeys() : nullptr;
        if (!found.field) found.grid = nullptr;
    }
    found.pane = BarPaneOf(found.focus);
    return found;
}

CommandState CMainFrame::CurrentState(bool withClipboard) const {
    CommandState state;
    state.projectOpen = studio_.IsProjectOpen();
    state.emulatorBusy = emulator_ && emulator_->IsBusy();
    state.findRunning = findWorker_ && findWorker_->IsRunning();
    state.editorActive = documents_ && !documents_->ActivePath().empty();
    state.canUndo = studio_.CanUndo();
    state.canRedo = studio_.CanRedo();
    if (const ide::PropertiesViewBar* inspector = ide::bars::Inspector()) {
        state.pendingEdit = inspector->HasPendingEdit();
        state.givenUpEdit = inspector->HasGivenUpEdit();
    }
    state.recentCount = static_cast<int>(recent_.Paths().size());
    state.editorCount = static_cast<int>(book_->GetPageCount());
    state.tabGroups = book_->StateAt(book_->GetCurrentPage());

    const FocusedWindows focused = FindFocused();
    if (focused.pane) {
        if (ide::ControlBar* bar = focused.pane->Bar())
            state.bar = BarState{bar->GetBarKind(), bar->CanCopy(), bar->CanPaste()};
    }
    if (!focused.focus) {
        state.focus = FocusKind::Nothing;
    } else if (focused.field) {
        state.focus = FocusKind::TextField;
        state.field = FieldState(*focused.field);
        state.field.rowEditor = state.bar && state.bar->kind == ide::kInspectionBar && InPropertyGrid(focused.focus);
        if (withClipboard && !state.field.readOnly) state.clipboardHasText = ClipboardHasText();
    } else {
        state.focus = state.bar ? FocusKind::Bar : FocusKind::Other;
    }
    return state;
}

}  // namespace workbench
