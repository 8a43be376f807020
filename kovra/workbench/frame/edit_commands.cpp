// The Edit menu's clipboard, select-all, undo and redo commands. Each goes where the command
// rules route it: the focused text field (its own clipboard and typing history), the value typed
// into an inspector row, the focused bar, the designers, or the project's snapshot undo.
#include <algorithm>

#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_interfaces.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/controls/checked_property_grid.h"
#include "kovra/workbench/frame/bar_host.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/frame_focus.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

void InTextField(int id, wxTextEntryBase& field, wxWindow* window) {
    switch (id) {
    case cmd::kEditCopy: field.Copy(); break;
    case cmd::kEditCut: field.Cut(); break;
    case cmd::kEditPaste: field.Paste(); break;
    case cmd::kEditUndo: field.Undo(); break;
    case cmd::kEditRedo: field.Redo(); break;
    case cmd::kEditSelectAll:
        field.SelectAll();
        if (auto* editor = dynamic_cast<wxStyledTextCtrl*>(window))
            editor->EnsureCaretVisible();
        else if (auto* text = dynamic_cast<wxTextCtrl*>(window); text && text->IsMultiLine())
            text->ShowPosition(text->GetInsertionPoint());  // a one-line field would drop the selection
        break;
    default: break;
    }
}

// Gives the keys back to the bar that had them before an undo or redo. When the step brought
// the other designer of that bar's group forward (the one showing the selection now), the keys
// go to the bar in front: a focus on the page behind would bring it forward again.
void FocusAfterStep(CMainFrame& frame, BarPane* pane) {
    if (!pane) return;
    const BarLayout& layout = frame.Bars().Layout();
    const BarSlot slot = pane->Slot();
    if (!layout.IsAutoHidden(slot))
        if (const auto front = layout.ActiveIn(layout.GroupOf(slot)); front && *front != slot && frame.Bars().Pane(*front))
            pane = frame.Bars().Pane(*front);
    pane->SetFocus();
}

// Undo of a project edit. A designer keeps the same objects selected: the snapshot brings back
// new objects with the same ids, so the ids are taken before and selected again after.
void UndoProjectEdit(CMainFrame& frame, EditTarget target, BarPane* focusedPane) {
    ide::FormDesignerBar* form = ide::bars::FormDesigner();
    ide::MenuDesignerBar* menu = ide::bars::MenuDesigner();
    std::vector<int> selected;
    if (target == EditTarget::FormDesigner && form) selected = form->SelectedIds();
    if (target == EditTarget::MenuDesigner && menu) selected = menu->SelectedIds();
    frame.Studio().Undo();
    if (form) form->Reload();
    if (menu) menu->Reload();
    ide::PropertiesViewBar* inspector = ide::bars::Inspector();
    if (inspector) inspector->UpdateRows();
    // The undo told every bar one object to show: when it is one of those selected before, they
    // are all selected again; otherwise (an object the undo brought back) it stands alone.
    const int shown = inspector ? inspector->Selected() : 0;
    if (shown != 0 && std::find(selected.begin(), selected.end(), shown) == selected.end()) selected.clear();
    if (target == EditTarget::FormDesigner && form && !selected.empty()) form->SelectIds(selected);
    if (target == EditTarget::MenuDesigner && menu && !selected.empty()) menu->SelectIds(selected);
    FocusAfterStep(frame, focusedPane);
}

void RunEditCommand(CMainFrame& frame, int id) {
    const FocusedWindows focused = FindFocused();
    const EditTarget target = CommandRules::RouteOf(id, frame.CurrentState());
    ide::ControlBar* bar = focused.pane ? focused.pane->Bar() : nullptr;
    switch (target) {
    case EditTarget::None:
        return;
    case EditTarget::TextField:
        if (focused.grid && id != cmd::kEditCopy) {
            // What changes the row's text goes on in its editor, which takes the keys as typing
            // there would: the text is taken with Return, as one step, or given up.
            auto* editor = dynamic_cast<wxTextCtrl*>(focused.field);
            focused.grid->GiveKeysToEditor(*editor);
            InTextField(id, *editor, editor);
        } else if (focused.field) {
            InTextField(id, *focused.field, focused.focus);
        }
        return;
    case EditTarget::Bar:
        if (!bar) return;
        if (id == cmd::kEditCopy) bar->Copy();
        if (id == cmd::kEditCut) bar->Cut();
        if (id == cmd::kEditPaste) bar->Paste();
        return;
    case EditTarget::FormDesigner:
    case EditTarget::MenuDesigner:
        if (id == cmd::kEditUndo) {
            UndoProjectEdit(frame, target, focused.pane);
        } else if (id == cmd::kEditCut && bar) {
            bar->Cut();
        } else if (id == cmd::kEditPaste && bar) {
            bar->Paste();
        } else if (id == cmd::kEditSelectAll) {
            if (ide::FormDesignerBar* form = ide::bars::FormDesigner()) form->SelectAll();
        }
        return;
    case EditTarget::TypedValue:
        // The row's editor keeps the keys; Undo shows the row's value again, Redo the typing it
        // gave up. Nothing is recorded.
        if (ide::PropertiesViewBar* inspector = ide::bars::Inspector()) {
            if (id == cmd::kEditRedo)
                inspector->BringBackGivenUpEdit();
            else
                inspector->DropPendingEdit();
        }
        return;
    case EditTarget::Project:
        // An inspector row's editor keeps the keys, showing the value the undo brought back.
        if (id == cmd::kEditUndo) {
            UndoProjectEdit(frame, target, focused.field ? nullptr : focused.pane);
        } else if (id == cmd::kEditRedo) {
            frame.Studio().Redo();
            // The trees are filled again hidden, which takes the keys from a tree that had them.
            if (!focused.field) FocusAfterStep(frame, focused.pane);
        }
        return;
    }
}

}  // namespace

void AddEditCommands(CMainFrame& frame) {
    for (int id : {cmd::kEditCopy, cmd::kEditCut, cmd::kEditPaste, cmd::kEditSelectAll, cmd::kEditUndo, cmd::kEditRedo})
        frame.AddCommand(id, [&frame, id] { RunEditCommand(frame, id); });
}

}  // namespace workbench
