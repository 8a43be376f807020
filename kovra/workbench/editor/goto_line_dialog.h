// The "Goto Line" dialog: one number, 1 when it opens, selected so that typing replaces it.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

namespace workbench {

class CGoto : public wxDialog {
public:
    explicit CGoto(wxWindow* parent);
    int Line() const { return line_; }

private:
    bool TransferDataFromWindow() override;

    wxTextCtrl* edit_ = nullptr;
    int line_ = 1;
};

}  // namespace workbench
