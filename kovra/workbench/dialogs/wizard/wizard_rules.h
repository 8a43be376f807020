// The rules of the new-project wizard's first page, without windows: where a project goes,
// which name is proposed, whether a name and folder may take a new project, and which buttons
// each page offers.
#pragma once

#include <optional>
#include <string>

class Profile;

namespace workbench {

// Wizard button bits, as the pages ask for them.
enum WizardButtons : int {
    kWizardBack = 1,
    kWizardNext = 2,
    kWizardFinish = 4,
    kWizardDisabledFinish = 8,
};

constexpr const char* kWizardProfileSection = "APPWIZ";
constexpr const char* kWizardLastFolderValue = "LastProjectDirectory";
constexpr const char* kWizardBaseName = "myproject";

// The documents folder and "Quillmax Projects".
std::string DefaultProjectsFolder(const std::string& documentsFolder);

// The location the page starts with: the remembered one when it is a folder, else the default
// projects folder, made with its missing parents when needed.
std::string InitialLocation(const Profile& profile, const std::string& documentsFolder);

// The base name followed by one more than the greatest number that follows the base name in
// the names in location (1 in an empty location).
std::string DefaultProjectName(const std::string& location, const std::string& baseName = kWizardBaseName);

// The project folder: location / name.
std::string ProjectFolderOf(const std::string& location, const std::string& name);

// The location with a leading "~" (alone or before "/") read as the home folder.
std::string ExpandHomeFolder(const std::string& location, const std::string& home);

// Why no project can be made as name in location, or none when it can; the location must be a
// full path (after ExpandHomeFolder).
std::optional<std::string> CheckProjectFolder(const std::string& location, const std::string& name);

// The buttons of the first page: disabled Finish with no wizard chosen, else Next and Finish
// when the wizard has pages, else Finish alone.
int BeginPageButtons(bool wizardChosen, int formCount);
// The buttons of HTML page index (1 or more) of a sheet with pageCount pages.
int HtmlPageButtons(int index, int pageCount);

// Whether a URL the page wants to show is a file inside folder (the wizard's own folder).
bool IsUrlInsideFolder(const std::string& url, const std::string& folder);

// The file URL of a path.
std::string FileUrl(const std::string& path);

}  // namespace workbench
