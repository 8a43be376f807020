/*
 * Shows the open editors as list rows and acts on the selected ones. Refill rebuilds the rows from
 * the frame's notebook and records the page behind each row in pages_; Selected turns row numbers
 * back into those pages for the button actions. Saving and closing end with another Refill, while
 * activating ends the dialog. Selection changes and Refill both lead to UpdateButtons, which greys
 * what the selection does not allow.
 */
#include "kovra/workbench/frame/windows_dialog.h"

#include <algorithm>
#include <filesystem>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "kovra/support/cp1252.h"
#include "kovra/workbench/controls/keys_from_grey.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

WindowsDialog::WindowsDialog(CMainFrame& frame)
    : wxDialog(&frame, wxID_ANY, "Windows", wxDefaultPosition, wxSize(620, 360), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      frame_(frame) {
    SetName("windows");
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    list_->AppendColumn("Name", wxLIST_FORMAT_LEFT, 160);
    list_->AppendColumn("Path", wxLIST_FORMAT_LEFT, 300);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    activate_ = new wxButton(this, wxID_ANY, "&Activate");
    save_ = new wxButton(this, wxID_ANY, "&Save");
    close_ = new wxButton(this, wxID_ANY, "&Close Window(s)");
    auto* ok = new wxButton(this, wxID_OK, "OK");
    for (wxButton* button : {activate_, ok, save_, close_}) buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 6);
    // There is no Cancel button, so Escape is mapped to OK; what was saved or closed by then stays
    // so.
    SetEscapeId(wxID_OK);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(list_, 1, wxEXPAND | wxALL, 10);
    sizer->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizer(sizer);

    activate_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ActivateSelected(); });
    save_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveSelected(); });
    close_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseSelected(); });
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { ActivateSelected(); });
    list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    list_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    // Runs after the buttons exist, since it ends in UpdateButtons. Without arguments it selects
    // the active editor's row.
    Refill();
    list_->SetFocus();
}

void WindowsDialog::Refill(const std::vector<wxWindow*>& chosen) {
    wxAuiNotebook* book = frame_.DocumentBook();
    std::vector<wxWindow*> select;
    // A chosen page may have been closed by now, so its pointer is only looked up in the book, not
    // used.
    for (wxWindow* page : chosen)
        if (book->GetPageIndex(page) != wxNOT_FOUND) select.push_back(page);
    // With no editor open this adds a null page, which matches no row, so nothing is selected.
    if (select.empty()) select.push_back(book->GetCurrentPage());
    pages_.clear();
    list_->DeleteAllItems();
    for (size_t i = 0; i < book->GetPageCount(); ++i) {
        wxWindow* page = book->GetPage(i);
        // FromUTF8 below gives an empty string for bytes that are not UTF-8, so the path is
        // converted first.
        const std::string path = ToUtf8FromUtf8OrCp1252(frame_.Documents().PathOf(page));
        // The row number is the size of pages_ before the push_back below, which keeps row n and
        // pages_[n] the same editor: the first page goes to row 0 while pages_ is empty.
        const long row = list_->InsertItem(static_cast<long>(pages_.size()), book->GetPageText(i));
        list_->SetItem(row, 1, wxString::FromUTF8(path));
        if (std::find(select.begin(), select.end(), page) != select.end())
            list_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        pages_.push_back(page);
    }
    UpdateButtons();
}

std::vector<wxWindow*> WindowsDialog::Selected() const {
    std::vector<wxWindow*> selected;
    for (long row = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list_->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (static_cast<size_t>(row) < pages_.size()) selected.push_back(pages_[static_cast<size_t>(row)]);
    return selected;
}

void WindowsDialog::UpdateButtons() {
    const size_t count = static_cast<size_t>(list_->GetSelectedItemCount());
    activate_->Enable(count == 1);
    save_->Enable(count > 0);
    close_->Enable(count > 0);
}

void WindowsDialog::ActivateSelected() {
    const auto selected = Selected();
    // A double-click or Enter arrives here without passing the greyed button, so the count is
    // tested again.
    if (selected.size() != 1) return;
    wxAuiNotebook* book = frame_.DocumentBook();
    const int index = book->GetPageIndex(selected.front());
    if (index != wxNOT_FOUND) book->SetSelection(static_cast<size_t>(index));
    EndModal(wxID_OK);
}

void WindowsDialog::SaveSelected() {
    const auto selected = Selected();
    for (wxWindow* page : selected) {
        if (frame_.DocumentBook()->GetPageIndex(page) == wxNOT_FOUND) continue;
        // A false result ends the loop: with three rows chosen and the second failing, the first
        // stays saved and the third is not tried.
        if (!frame_.Documents().SavePage(page)) break;
    }
    // The saved rows stay chosen, for a Close that follows.
    Refill(selected);
}

void WindowsDialog::CloseSelected() {
    // Read before a question can move the focus, and before Refill greys the button when no editor
    // is left.
    const wxWindow* keys = FindFocus();
    // Each is asked about in turn; a Cancel keeps that editor and those after it.
    for (wxWindow* page : Selected()) {
        if (frame_.DocumentBook()->GetPageIndex(page) == wxNOT_FOUND) continue;
        if (!frame_.Documents().ClosePage(page)) break;
    }
    Refill();
    // A question asked on the way had the keys meanwhile: the button pressed is what counts.
    controls::PassKeysFromGrey(keys, *list_);
}

}  // namespace workbench
