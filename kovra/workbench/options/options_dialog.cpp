#include "kovra/workbench/options/options_dialog.h"

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/sizer.h>

#include "kovra/res/string_table.h"
#include "kovra/workbench/options/options_list.h"

namespace workbench {
namespace {

constexpr int kMargin = 12;  // around the list, and between the list and the button

}  // namespace

CDlgIDEOptions::CDlgIDEOptions(wxWindow* parent, const CIDEOptions& options)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(res::LoadString(36204)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      draft_(options) {
    list_ = new CIDEOptionsList(this, kOptionsListId, draft_);
    auto* apply = new wxButton(this, wxID_OK, wxString::FromUTF8(res::LoadString(36205)));
    apply->SetDefault();
    apply->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        // A text refused in a row's open editor is not dropped by a click on Apply: the click is
        // refused with it, the balloon saying why, and the editor keeps the text to be mended.
        wxPropertyGrid* grid = list_->GetGrid();
        if (grid->GetEditorControl() && grid->IsEditorFocused() && !grid->CommitChangesFromEditor()) return;
        event.Skip();
    });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kMargin);
    column->Add(apply, 0, wxALIGN_RIGHT | wxALL, kMargin);
    SetSizer(column);
    SetSize(ConvertDialogToPixels(wxSize(309, 250)));
    // With no Cancel button the kit would close the dialog through its OK button: closing it or
    // pressing Escape must cancel instead.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Escape in a row's editor holding a changed text takes back that row's edit only, and
        // with a row's drop-down list open it closes the list only. A check box takes its click
        // at once and an untouched text holds no edit: Escape there is Cancel, as anywhere else
        // in the dialog.
        const wxPropertyGrid* grid = list_->GetGrid();
        const auto* list = wxDynamicCast(grid->GetEditorControl(), wxComboCtrl);
        const bool editing = grid->GetEditorControl() && grid->IsEditorFocused() && grid->IsEditorsValueModified();
        if (event.GetKeyCode() == WXK_ESCAPE && !editing && !(list && list->IsPopupShown()))
            Cancel();
        else
            event.Skip();
    });
    CentreOnParent();
}

void CDlgIDEOptions::Cancel() {
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        SetReturnCode(wxID_CANCEL);
        Hide();
    }
}

bool RunOptionsDialog(wxWindow* parent, CIDEOptions& options, Profile& profile, studio::Prompts& prompts) {
    CDlgIDEOptions dialog(parent, options);
    if (dialog.ShowModal() != wxID_OK) {
        // Values already edited stay in the options, neither saved nor applied: their next
        // reader and the next OK take them.
        dialog.GetDraft().ApplyTo(options);
        return false;
    }
    ApplyOptionsDraft(dialog.GetDraft(), options, profile, prompts);
    return true;
}

}  // namespace workbench
