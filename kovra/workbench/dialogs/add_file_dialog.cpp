/*
 * Lets the user pick a file template and a name, and closes with OK once the file has been added.
 * ChooseKind is the centre: both the constructor and a click in the list go through it, and it
 * sets the kind, the description and a suggested name together. OnOK hands the kind and the name
 * to AddFileFromTemplate by way of TryAdd, and a refusal leaves the dialog open with the user's
 * entry intact.
 */
#include "kovra/workbench/dialogs/add_file_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kovra/project/dev_studio.h"
#include "kovra/workbench/dialogs/file_templates.h"

namespace workbench {

namespace {

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

// Pictures of the three kinds, in the order of the entries.
wxImageList* MakeImages() {
    auto* images = new wxImageList(16, 16, true, 3);
    for (const char* art : {wxART_NORMAL_FILE, wxART_EXECUTABLE_FILE, wxART_HELP_BOOK})
        images->Add(wxArtProvider::GetBitmap(art, wxART_LIST, wxSize(16, 16)));
    return images;
}

}  // namespace

CProjectAddItemDlg::CProjectAddItemDlg(wxWindow* parent, CDevStudio& studio)
    : wxDialog(parent, wxID_ANY, "Select Template", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      studio_(studio) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(360, 140),
                           wxLC_LIST | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    // AssignImageList gives the list control ownership of the images; SetImageList would leave
    // them to be deleted here.
    list_->AssignImageList(MakeImages(), wxIMAGE_LIST_SMALL);
    for (const AddItemTemplate& entry : AddItemTemplates()) {
        // The kind serves as row, picture index and item data, so the template entries must stay
        // numbered from 0 in order.
        const long row = list_->InsertItem(entry.kind, entry.title, entry.kind);
        list_->SetItemData(row, entry.kind);
    }
    sizer->Add(list_, 1, wxEXPAND | wxALL, 8);
    description_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(-1, 36));
    sizer->Add(description_, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, "File Name"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    fileName_ = new wxTextCtrl(this, wxID_ANY);
    fileName_->SetMaxLength(255);
    nameRow->Add(fileName_, 1);
    sizer->Add(nameRow, 0, wxEXPAND | wxALL, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);

    list_->Bind(wxEVT_LIST_ITEM_SELECTED, &CProjectAddItemDlg::OnItemSelected, this);
    Bind(wxEVT_BUTTON, &CProjectAddItemDlg::OnOK, this, wxID_OK);
    // Starts with the first kind, so that description and name are filled before the dialog is
    // shown.
    ChooseKind(0);
}

// The kind must be a valid entry index, as at() throws otherwise. The suggested name replaces
// whatever was in the name field, so a caller that wants its own name calls SetFileName
// afterwards.
void CProjectAddItemDlg::ChooseKind(int kind) {
    list_->SetItemState(kind, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list_->EnsureVisible(kind);
    // The selection event does not come from a selection made in code on every platform.
    const AddItemTemplate& entry = AddItemTemplates().at(static_cast<std::size_t>(kind));
    kind_ = entry.kind;
    description_->SetLabel(FromUtf8(entry.description));
    fileName_->ChangeValue(FromUtf8(entry.defaultFileName));
}

// May also run from the selection ChooseKind makes itself; it then passes the same kind again and
// the result is unchanged.
void CProjectAddItemDlg::OnItemSelected(wxListEvent& event) {
    const auto kind = static_cast<int>(list_->GetItemData(event.GetIndex()));
    if (kind >= 0 && kind < static_cast<int>(AddItemTemplates().size())) ChooseKind(kind);
}

std::string CProjectAddItemDlg::GetFileName() const { return fileName_->GetValue().utf8_string(); }
std::string CProjectAddItemDlg::GetDescription() const { return description_->GetLabel().utf8_string(); }
void CProjectAddItemDlg::SetFileName(const std::string& name) { fileName_->ChangeValue(FromUtf8(name)); }

bool CProjectAddItemDlg::TryAdd() {
    std::string error;
    if (AddFileFromTemplate(studio_, AddItemTemplates().at(static_cast<std::size_t>(kind_)), GetFileName(), error))
        return true;
    studio_.GetUi().prompts->Show(error, studio::MessageKind::Warning);
    return false;
}

// The event is not skipped, so the default OK handling cannot close the dialog after a refusal.
// EndModal is valid only for a dialog run by ShowModal; a modeless one gets its return code and is
// hidden.
void CProjectAddItemDlg::OnOK(wxCommandEvent&) {
    if (!TryAdd()) return;
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

bool ShowAddFileDialog(wxWindow* parent, CDevStudio& studio) {
    CProjectAddItemDlg dialog(parent, studio);
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace workbench
