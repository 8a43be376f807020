// A page of the new-project wizard sheet: what it does when it is shown and when the developer
// leaves it through Back, Next or Finish (false keeps it on the screen).
#pragma once

#include <wx/panel.h>

namespace workbench {

class CProjectWizardSheet;

class WizardPage : public wxPanel {
public:
    WizardPage(wxWindow* book, CProjectWizardSheet& sheet) : wxPanel(book), sheet_(sheet) {}

    virtual void OnSetActive() = 0;
    virtual bool OnWizardBack() { return true; }
    virtual bool OnWizardNext() { return true; }
    virtual bool OnWizardFinish() { return true; }

protected:
    CProjectWizardSheet& Sheet() const { return sheet_; }

private:
    CProjectWizardSheet& sheet_;
};

}  // namespace workbench
