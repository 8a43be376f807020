// The "Goto Line" dialog: one number, 1 when it opens, selected so that typing replaces it.
#pragma once

#include <wx/dialog.h>

#include <optional>
#include <string>
#include <string_view>

class wxStaticText;
class wxTextCtrl;

namespace workbench {

// The line number a text holds: digits, spaces around them allowed; a number too large for an
// int is the largest int (the editor then goes to its last line). Nothing when it is no number.
std::optional<int> ParseLineNumber(std::string_view text);

class CGoto : public wxDialog {
public:
    explicit CGoto(wxWindow* parent);
    int Line() const { return line_; }
    // The reason OK was refused; empty while there is none.
    std::string Problem() const;

private:
    bool TransferDataFromWindow() override;

    wxTextCtrl* edit_ = nullptr;
    wxStaticText* problem_ = nullptr;
    int line_ = 1;
};

}  // namespace workbench
