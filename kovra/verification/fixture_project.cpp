/*
 * Gives a test a project of its own and takes it down again. Creation empties a folder, makes a
 * new project there from the shipped wizard and pumps messages, so that the bars can catch up
 * before the test looks at them. Closing saves the sources first, then the project. Both work
 * through the studio object and leave the project alone when there is none.
 */
#include "kovra/verification/fixture_project.h"

#include <filesystem>
#include <system_error>

#include <wx/window.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/verification/ide_hooks.h"
#include "kovra/verification/synthetic_input.h"
#include "kovra/verification/test_runner.h"

namespace verification {

namespace {

// The wizard the program ships: the fixtures' forms and controls are those of its template,
// whatever other wizards lie beside it.
constexpr const char* kShippedWizard = "Palm Application";

}  // namespace

void CreateFixtureProject(const std::string& fileName) {
    CDevStudio* studio = ide::GetStudio();
    if (studio == nullptr) return;
    // ideTest.qen becomes ideTest/ideTest.qen below the fixture folder, so fixtures with different
    // file names do not empty each other's project.
    const std::filesystem::path folder =
        std::filesystem::path(FixtureFolder()) / std::filesystem::path(fileName).stem();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    studio->GetWizard().DiscoverWizards();
    studio->GetWizard().SelectWizardByName(kShippedWizard);
    ide::ProjectNew((folder / fileName).string());
    studio->GetWizard().ClearWizards();
    ide::FormDesigner::SetZoom(1);
    PumpMessages();
}

void CloseFixtureProject() {
    ide::SourceView::SaveAll();
    CDevStudio* studio = ide::GetStudio();
    if (studio == nullptr) return;
    const auto options = studio->GetOptions();
    // Remembered so that the forced saving ends with this close; without options the project is
    // closed all the same.
    const bool autoSave = options && options->GetFlag(kOptAutoSave);
    if (options) options->SetBool(kOptAutoSave, true);
    ide::ProjectClose();
    if (options) options->SetBool(kOptAutoSave, autoSave);
    PumpMessages();
}

void RepaintFormDesigner() {
    if (auto* window = dynamic_cast<wxWindow*>(ide::bars::FormDesigner())) {
        // Refresh only marks the window for painting; Update paints it at once.
        window->Refresh();
        window->Update();
    }
    PumpMessages();
}

}  // namespace verification
