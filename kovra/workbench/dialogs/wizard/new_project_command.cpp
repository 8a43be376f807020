// The New Project command's road through the wizard sheet.
#include <wx/stdpaths.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/project/project_wizard.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"

namespace workbench {
namespace {

constexpr int kTextUnexpected = 12078;

}  // namespace

bool RunNewProjectWizard(wxWindow* parent, CDevStudio& studio) {
    CProjectWizard& wizard = studio.GetWizard();
    try {
        wizard.DiscoverWizards();
        GetLog().Write("CMainFrame::OnProjectNew() AppWizards %d", wizard.GetWizardCount());
    } catch (const CProjectWizard::no_projectwizard& e) {
        GetLog().Write("Failed to discover project wizard ");
        studio.GetUi().prompts->Show(e.what(), studio::MessageKind::Error);
        return false;
    } catch (const std::exception&) {
        GetLog().Write("unexpected error happened during DisoverProjectWizards");
        studio.GetUi().prompts->Show(res::LoadString(kTextUnexpected), studio::MessageKind::Error);
        wizard.ClearWizards();
        return false;
    }
    bool made = false;
    {
        CProjectWizardSheet sheet(parent, wizard, *studio.GetUi().prompts, GetProfile(),
                                  wxStandardPaths::Get().GetDocumentsDir().utf8_string());
        // The open project is closed only after Finish, outside the sheet's modal loop. When the
        // developer cancels that close (its question about saving, say), the sheet comes back
        // as it was left, on the same page with everything typed, to finish again or cancel.
        bool closeCancelled = false;
        do {
            if (sheet.ShowModal() != wxID_OK) {
                GetLog().Write("Cancelled New Project Wizard");
                break;
            }
            const std::string name = sheet.GetProjectName();
            const std::string location = sheet.GetLocation();
            GetLog().Write("Finished New Project Wizard");
            GetLog().Write("New project %s in %s", name.c_str(), location.c_str());
            // The sheet refused what cannot be made before it closed.
            studio.ProjectNew(name, location, closeCancelled);
            made = !closeCancelled && studio.IsProjectOpen();
        } while (closeCancelled);
    }
    wizard.ClearWizards();
    return made;
}

}  // namespace workbench
