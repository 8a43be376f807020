// The new-project wizard sheet: a dialog with pages of its own (the first page names the
// project, its location and its wizard; one HTML page follows per form of that wizard) and
// the Back, Next, Finish and Cancel buttons. Pages after the first are rebuilt every time Next
// leaves the first page, and the sheet can finish on any page.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class CDevStudio;
class CProjectWizard;
class Profile;
class wxButton;
class wxSimplebook;

namespace studio {
class Prompts;
}

namespace workbench {

class CProjectWizardPageBegin;
class WizardPage;

class CProjectWizardSheet : public wxDialog {
public:
    // documentsFolder: the user's documents folder, below which the default location lies.
    CProjectWizardSheet(wxWindow* parent, CProjectWizard& wizard, studio::Prompts& prompts, Profile& profile,
                        const std::string& documentsFolder);
    ~CProjectWizardSheet() override;

    CProjectWizard& Wizard() const { return wizard_; }
    studio::Prompts& Prompts() const { return prompts_; }
    Profile& GetProfile() const { return profile_; }
    CProjectWizardPageBegin& BeginPage() const { return *begin_; }

    // The buttons offered, as bits: Back 1, Next 2, Finish 4, disabled Finish 8.
    void SetWizardButtons(int bits);
    int GetWizardButtons() const { return buttons_; }
    void SetTitleText(const std::string& title);

    // The HTML pages: every page after the first.
    void RemoveHtmlPages();
    void AddHtmlPage(const std::string& url, int formIndex);
    int GetPageCount() const;
    int GetActiveIndex() const;
    WizardPage* GetPage(int index) const;

    // The buttons as the developer presses them.
    void PressBack();
    void PressNext();
    void PressFinish();

    // What Finish leaves behind.
    std::string GetProjectName() const;
    std::string GetLocation() const;

private:
    void ShowPage(int index);
    void SaveWindowPlace();
    void RestoreWindowPlace();

    CProjectWizard& wizard_;
    studio::Prompts& prompts_;
    Profile& profile_;
    wxSimplebook* book_ = nullptr;
    CProjectWizardPageBegin* begin_ = nullptr;
    std::vector<WizardPage*> htmlPages_;  // owned by the book
    wxButton* back_ = nullptr;
    wxButton* next_ = nullptr;
    wxButton* finish_ = nullptr;
    int buttons_ = 0;
};

// The New Project command's sheet: finds the wizards, runs the sheet modally and, after
// Finish, asks the project service to make the project. True when a project was made.
bool RunNewProjectWizard(wxWindow* parent, CDevStudio& studio);

}  // namespace workbench
