// The New Project command's road through the wizard sheet.
#include <filesystem>
#include <system_error>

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
constexpr int kTextProjectExists = 12236;

bool FolderHoldsProject(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".qen") return true;
    return false;
}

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
        if (sheet.ShowModal() == wxID_OK) {
            const std::string name = sheet.GetProjectName();
            const std::string location = sheet.GetLocation();
            GetLog().Write("Finished New Project Wizard");
            GetLog().Write("New project %s in %s", name.c_str(), location.c_str());
            const std::filesystem::path folder = std::filesystem::path(location) / name;
            if (FolderHoldsProject(folder)) {
                studio.GetUi().prompts->Show(res::LoadString(kTextProjectExists) + "\nFolder: " + folder.string(),
                                             studio::MessageKind::Error);
            } else {
                studio.ProjectNew(name, location);
                made = studio.IsProjectOpen();
            }
        } else {
            GetLog().Write("Cancelled New Project Wizard");
        }
    }
    wizard.ClearWizards();
    return made;
}

}  // namespace workbench
