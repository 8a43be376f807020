/*
 * Lists the paths a creation would write and looks for each under the project folder.
 * NewProjectRefusal takes the template's entries from TemplateEntries, adds the two files named
 * after the project and stops at the first clash. A missing selection or an unreadable template
 * arrives as an exception and leaves as a refusal text.
 */
#include "kovra/project/new_project_check.h"

#include <stdexcept>
#include <system_error>

#include "kovra/project/project_wizard.h"

namespace fs = std::filesystem;

std::vector<fs::path> TemplateEntries(const fs::path& templateFolder) {
    std::vector<fs::path> entries;
    // Paths are kept relative to the template, so template/src/main.c gives src/main.c.
    for (fs::recursive_directory_iterator it(templateFolder), end; it != end; ++it)
        entries.push_back(fs::relative(it->path(), templateFolder));
    return entries;
}

std::optional<std::string> NewProjectRefusal(const CProjectWizard& wizard, const std::string& name,
                                             const std::string& folder) {
    CountedPointer<WizardInfo> chosen;
    try {
        chosen = wizard.GetSelectedWizard();
    } catch (const std::out_of_range&) {
        return std::string("No project wizard is selected.");
    }
    const fs::path templateFolder = fs::path(chosen->folder) / "template";
    std::vector<fs::path> written;
    try {
        written = TemplateEntries(templateFolder);
    } catch (const fs::filesystem_error&) {
        return "Failed to read the project template " + templateFolder.string();
    }
    // Nothing the creation writes may already be there: an existing project would be mixed
    // with the template or overwritten.
    written.push_back(name + ".qen");
    // For Demo in /work the last two targets are /work/Demo/Demo.qen and /work/Demo/Demo.qc.
    written.push_back(name + ".qc");
    const fs::path projectFolder = fs::path(folder) / name;
    std::error_code ec;
    for (const fs::path& entry : written) {
        const fs::path target = projectFolder / entry;
        // A folder that is already there is no clash; anything else in an entry's place is.
        if (fs::exists(target, ec) && !fs::is_directory(target, ec))
            return "The project cannot be created because the folder already holds " + target.string();
    }
    return std::nullopt;
}
