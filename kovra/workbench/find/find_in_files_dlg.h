// The "Find In Files" dialog: what to look for, in which files and below which folder, with
// its remembered lists and check boxes; OK writes them back and gives the request.
#pragma once

#include <wx/dialog.h>

#include <string>

#include "kovra/workbench/find/find_request.h"

class Profile;
class wxCheckBox;
class wxComboBox;
class wxButton;

namespace workbench {

class CFindInFilesDlg : public wxDialog {
public:
    // projectFolder: the open project's folder; empty when none is open.
    CFindInFilesDlg(wxWindow* parent, Profile& profile, std::string projectFolder);

    // The request of the dialog's texts and check boxes.
    FindRequest GetRequest() const;

    wxComboBox* FindBox() const { return find_; }
    wxComboBox* TypesBox() const { return types_; }
    wxComboBox* FolderBox() const { return folder_; }
    wxCheckBox* RegularExpressionBox() const { return regex_; }
    wxButton* TokenButton() const { return tokenButton_; }
    wxButton* FolderButton() const { return folderButton_; }

private:
    void RememberCaret();
    // Inserts a regular-expression token where the caret was left.
    void ApplyToken(int command);
    // Sets the folder, "/" appended.
    void ApplyFolderChoice(const std::string& folder);
    void OnTokenMenu();
    void OnFolderMenu();
    void OnOK(wxCommandEvent& event);

    Profile& profile_;
    std::string projectFolder_;
    wxComboBox* find_ = nullptr;
    wxComboBox* types_ = nullptr;
    wxComboBox* folder_ = nullptr;
    wxButton* tokenButton_ = nullptr;
    wxButton* folderButton_ = nullptr;
    wxCheckBox* matchCase_ = nullptr;
    wxCheckBox* subFolders_ = nullptr;
    wxCheckBox* regex_ = nullptr;
    long caret_ = 0;  // where the caret was left in the search text, in characters
};

}  // namespace workbench
