#include "kovra/workbench/editor/goto_line_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "kovra/res/string_table.h"
#include "kovra/workbench/editor/editor_strings.h"

namespace workbench {

CGoto::CGoto(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8(res::LoadString(IDS_GOTO_LINE_TITLE))) {
    edit_ = new wxTextCtrl(this, 1000, "1", wxDefaultPosition, wxSize(80, -1), 0, wxTextValidator(wxFILTER_DIGITS));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(edit_, 0, wxALL, 8);
    row->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(row);
    CentreOnParent();
    edit_->SetFocus();
    edit_->SelectAll();
}

bool CGoto::TransferDataFromWindow() {
    long value = 0;
    // Text that is no number keeps the dialog open.
    if (!edit_->GetValue().ToLong(&value)) return false;
    line_ = static_cast<int>(value);
    return true;
}

}  // namespace workbench
