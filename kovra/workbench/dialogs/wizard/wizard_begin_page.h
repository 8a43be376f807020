// The first page of the new-project wizard sheet: the project's name and location and the
// list of project wizards.
#pragma once

#include <map>
#include <string>

#include "kovra/workbench/dialogs/wizard/wizard_page.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

namespace workbench {

class CProjectWizardPageBegin : public WizardPage {
public:
    CProjectWizardPageBegin(wxWindow* book, CProjectWizardSheet& sheet, const std::string& documentsFolder);

    // Fills the list from the discovered wizards; the sheet calls it once it is built.
    void Initialize();

    void OnSetActive() override;
    bool OnWizardNext() override;
    bool OnWizardFinish() override;

    std::string GetProjectName() const;
    std::string GetLocation() const;
    void SetProjectName(const std::string& name);
    void SetLocation(const std::string& location);
    // Selects the list row as a click would; -1 clears the selection.
    void SelectRow(int row);
    int GetSelectedRow() const;
    // The row that shows the wizard of that name; -1 for none.
    int FindRow(const std::string& name) const;
    // Sorts the list by a column as a click on its header would.
    void SortByColumn(int column);
    std::string GetLabelText() const;
    wxTextCtrl* NameField() const { return name_; }
    wxTextCtrl* LocationField() const { return location_; }
    wxButton* LocationButton() const { return locationButton_; }
    wxListCtrl* WizardList() const { return list_; }

private:
    void OnItemSelected(wxListEvent& event);
    void OnLocationMenu();
    void UpdateButtons();
    bool CheckFolder();
    void SaveColumnWidths();
    void ShowHelpTopic(int topic);

    std::string documentsFolder_;
    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* location_ = nullptr;
    wxButton* locationButton_ = nullptr;
    wxListCtrl* list_ = nullptr;
    wxStaticText* label_ = nullptr;
    std::string pageTitle_;
    bool initialised_ = false;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    std::map<int, std::string> helpTopics_;  // read at the first help asked
};

}  // namespace workbench
