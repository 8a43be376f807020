// The "Select Template" dialog of the Insert New File command: the kind of file, its name, and
// on OK the new file written from its template, added to the project and opened.
#pragma once

#include <wx/dialog.h>

#include <string>

class CDevStudio;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

namespace workbench {

class CProjectAddItemDlg : public wxDialog {
public:
    CProjectAddItemDlg(wxWindow* parent, CDevStudio& studio);

    int GetChosenKind() const { return kind_; }
    std::string GetFileName() const;
    std::string GetDescription() const;
    // Chooses a list entry as a click would.
    void ChooseKind(int kind);
    void SetFileName(const std::string& name);
    // What OK does; false (the dialog stays) after the refusal was shown.
    bool TryAdd();

private:
    void OnItemSelected(wxListEvent& event);
    void OnOK(wxCommandEvent& event);

    CDevStudio& studio_;
    wxListCtrl* list_ = nullptr;
    wxStaticText* description_ = nullptr;
    wxTextCtrl* fileName_ = nullptr;
    int kind_ = 0;
};

// The Insert New File command: runs the dialog modally; true when a file was added.
bool ShowAddFileDialog(wxWindow* parent, CDevStudio& studio);

}  // namespace workbench
