/*
 * Reads a line number from a small dialog. OK makes wxDialog call TransferDataFromWindow, which
 * passes the field's text to ParseLineNumber and either stores the number for Line() or refuses to
 * close and shows the reason. Line() is meaningful after an accepted OK; before that it is 1.
 */
#include "kovra/workbench/editor/goto_line_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <charconv>
#include <climits>

#include "kovra/res/string_table.h"
#include "kovra/workbench/editor/editor_strings.h"

namespace workbench {

std::optional<int> ParseLineNumber(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Signs and inner blanks are refused, so "-1" and "1 2" give nothing, while "0" is accepted
    // and returns 0.
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range || value > static_cast<unsigned long long>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

CGoto::CGoto(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8(res::LoadString(IDS_GOTO_LINE_TITLE))) {
    edit_ = new wxTextCtrl(this, 1000, "1", wxDefaultPosition, wxSize(80, -1), 0, wxTextValidator(wxFILTER_DIGITS));
    problem_ = new wxStaticText(this, wxID_ANY, wxString());
    problem_->SetForegroundColour(wxColour(0x80, 0x00, 0x00));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    auto* field = new wxBoxSizer(wxVERTICAL);
    field->Add(edit_, 0, wxBOTTOM, 4);
    field->Add(problem_, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(field, 0, wxALL, 8);
    row->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(row);
    CentreOnParent();
    edit_->SetFocus();
    edit_->SelectAll();
}

std::string CGoto::Problem() const { return problem_->GetLabel().utf8_string(); }

bool CGoto::TransferDataFromWindow() {
    const std::optional<int> line = ParseLineNumber(edit_->GetValue().utf8_string());
    if (!line) {
        // The dialog stays open and says why, with the text selected for typing again.
        problem_->SetLabel(wxString::FromUTF8(res::LoadString(IDS_ENTER_LINE_NUMBER)));
        // The label was empty when the dialog was laid out, so the window has to grow to show the
        // message.
        GetSizer()->Fit(this);
        edit_->SetFocus();
        edit_->SelectAll();
        return false;
    }
    // Clears the reason of an earlier refusal, so that Problem() is empty once a number is
    // accepted.
    problem_->SetLabel(wxString());
    line_ = *line;
    return true;
}

}  // namespace workbench
