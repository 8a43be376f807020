#include "kovra/workbench/frame/press_takes_pending_edit.h"

#include <wx/aui/auibar.h>
#include <wx/propgrid/propgrid.h>
#include <wx/toplevel.h>

namespace workbench {
namespace {

bool IsPress(const wxEvent& event) {
    const wxEventType type = event.GetEventType();
    return type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN ||
           type == wxEVT_AUX1_DOWN || type == wxEVT_AUX2_DOWN || type == wxEVT_LEFT_DCLICK ||
           type == wxEVT_MIDDLE_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_AUX1_DCLICK ||
           type == wxEVT_AUX2_DCLICK;
}

bool IsRelease(const wxEvent& event) {
    const wxEventType type = event.GetEventType();
    return type == wxEVT_LEFT_UP || type == wxEVT_MIDDLE_UP || type == wxEVT_RIGHT_UP || type == wxEVT_AUX1_UP ||
           type == wxEVT_AUX2_UP;
}

int ButtonOf(const wxEvent& event) {
    const auto* mouse = dynamic_cast<const wxMouseEvent*>(&event);
    return mouse ? mouse->GetButton() : wxMOUSE_BTN_NONE;
}

// Whether the window is the open editor of a grid's selected row, or the button beside it, or
// lies in one (a combo box's text is a child of the combo).
bool InRowEditor(const wxWindow* window) {
    for (; window; window = window->GetParent()) {
        const auto* grid = wxDynamicCast(window->GetParent(), wxPropertyGrid);
        if (grid && (window == grid->GetEditorControl() || window == grid->GetEditorControlSecondary())) return true;
    }
    return false;
}

// Whether the press is on a button of one of the toolbars wx draws (every toolbar of Kovra's).
bool OnToolbarButton(const wxWindow* window, const wxEvent& event) {
    const auto* bar = wxDynamicCast(window, wxAuiToolBar);
    const auto* mouse = dynamic_cast<const wxMouseEvent*>(&event);
    return bar && mouse && bar->FindToolByPosition(mouse->GetX(), mouse->GetY());
}

}  // namespace

PressTakesPendingEdit::PressTakesPendingEdit(const wxWindow& frame, std::function<bool()> takePendingEdits)
    : frame_(frame), takePendingEdits_(std::move(takePendingEdits)) {
    wxEvtHandler::AddFilter(this);
}

PressTakesPendingEdit::~PressTakesPendingEdit() { wxEvtHandler::RemoveFilter(this); }

int PressTakesPendingEdit::FilterEvent(wxEvent& event) {
    const bool release = IsRelease(event);
    if (!release && !IsPress(event)) return Event_Skip;
    const int button = ButtonOf(event);
    if (button <= wxMOUSE_BTN_NONE || button >= wxMOUSE_BTN_MAX) return Event_Skip;
    const unsigned bit = 1u << button;
    if (release) {
        // The release ends the click its press began: a refused press leaves nothing for it to
        // carry out, as a tab row's menu that opens on the right button's release.
        const bool refused = refusedPresses_ & bit;
        refusedPresses_ &= ~bit;
        return refused ? Event_Processed : Event_Skip;
    }
    const int verdict = Judge(event);
    if (verdict == Event_Processed)
        refusedPresses_ |= bit;
    else
        refusedPresses_ &= ~bit;
    return verdict;
}

int PressTakesPendingEdit::Judge(const wxEvent& event) const {
    const auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    // Dialogs and popups of their own are not the frame's: a value pending there waits for them.
    if (!window || wxGetTopLevelParent(const_cast<wxWindow*>(window)) != &frame_ || InRowEditor(window))
        return Event_Skip;
    // A toolbar's button runs its command as the menu entry does, which takes the value first
    // when it must: taken here, Undo would give up a recorded step instead of the typing and put
    // the typed value on the redo list.
    if (OnToolbarButton(window, event)) return Event_Skip;
    // Handled here, the press reaches neither the window nor the toolkit: the window under the
    // mouse takes neither the selection nor the keys.
    return takePendingEdits_() ? Event_Skip : Event_Processed;
}

}  // namespace workbench
