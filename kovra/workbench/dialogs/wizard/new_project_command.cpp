// The New Project command's road through the wizard sheet.
#include <wx/stdpaths.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/project/project_wizard.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"

namespace workbench {

bool RunNewProjectWizard(wxWindow* parent, CDevStudio& studio) {
    CProjectWizard& wizard = studio.GetWizard();
    try {
        wizard.DiscoverWizards();
    } catch (const CProjectWizard::no_projectwizard& e) {
        studio.GetUi().prompts->Show(e.what(), studio::MessageKind::Error);
        return false;
    }
    bool made = false;
    {
        CProjectWizardSheet sheet(parent, wizard, *studio.GetUi().prompts, GetProfile(),
                                  wxStandardPaths::Get().GetDocumentsDir().utf8_string());
        if (sheet.ShowModal() == wxID_OK) {
            const std::string name = sheet.GetProjectName();
            const std::string location = sheet.GetLocation();
            GetLog().Write("New project %s in %s", name.c_str(), location.c_str());
            studio.ProjectNew(name, location);
            made = studio.IsProjectOpen();
        }
    }
    wizard.ClearWizards();
    return made;
}

}  // namespace workbench
