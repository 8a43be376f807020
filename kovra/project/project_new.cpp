// Creating a new project from the selected wizard's template.
#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/new_project_check.h"
#include "kovra/res/string_table.h"
#include "kovra/support/file_ops.h"
#include "kovra/support/log_file.h"

namespace {

using PALM::kPropSource;

constexpr int kTextProjectNotSaved = 12216;

namespace fs = std::filesystem;

// Removes what a failed creation made: the entries it copied (files before their folders) and
// the project folder when the creation made it.
void RemoveCreated(const fs::path& projectFolder, std::vector<fs::path> entries, bool folderCreated) {
    // The error code keeps the removals from throwing. It is not looked at, so one entry that
    // cannot be removed does not stop the rest.
    std::error_code ec;
    if (folderCreated) {
        fs::remove_all(projectFolder, ec);
        return;
    }
    // Descending order puts a path before its own prefix: "src/main.qc" goes before "src", which
    // is then empty and can be removed. A folder that still holds other files stays, as fs::remove
    // does not delete a folder with content.
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) { return a.string() > b.string(); });
    for (const fs::path& entry : entries) fs::remove(projectFolder / entry, ec);
}

}  // namespace

void CDevStudio::ProjectNew(const std::string& name, const std::string& folder) {
    bool cancelled = false;
    ProjectNew(name, folder, cancelled);
}

// Closes the open project, copies the template, renames its two main files, opens the result and
// saves it with the new names. The flag cancelled becomes true only when the close is called off;
// the other early returns leave it false. Up to the opening, a failure after copying began removes
// what was made.
void CDevStudio::ProjectNew(const std::string& name, const std::string& folder, bool& cancelled) {
    cancelled = false;
    auto fail = [this](const std::string& text) {
        GetLog().Write("%s", text.c_str());
        ui_.prompts->Show(text, studio::MessageKind::Error);
    };
    // Checked before the open project is closed: a refusal leaves it open.
    if (const auto refusal = NewProjectRefusal(wizard_, name, folder)) {
        fail(*refusal);
        return;
    }
    if (ProjectClose(false) == kCloseCancelled) {
        cancelled = true;
        return;
    }
    // ProjectClose returns early when nothing is open and leaves the path alone. A leftover path
    // to the same file would make ProjectOpen report the project as already loaded.
    projectPath_.clear();
    GetLog().Write("New Project");
    const fs::path projectFolder = fs::path(folder) / name;
    const CountedPointer<WizardInfo> wizard = wizard_.GetSelectedWizard();
    const fs::path templateFolder = fs::path(wizard->folder) / "template";
    const fs::path projectFile = projectFolder / (name + ".qen");
    const fs::path sourceFile = projectFolder / (name + ".qc");

    std::vector<fs::path> entries;
    std::error_code ec;
    try {
        // Listed before anything is copied, so that RemoveCreated knows which entries to take
        // away. A failure here has nothing to clean up.
        entries = TemplateEntries(templateFolder);
    } catch (const fs::filesystem_error&) {
        fail("Failed to read the project template " + templateFolder.string());
        return;
    }

    // Must be asked before CreateFolderPath, after which the folder exists either way. It decides
    // whether a clean-up may delete the whole folder or just the template's entries.
    const bool folderCreated = !fs::exists(projectFolder, ec);
    try {
        // A false result is thrown so that it shares the clean-up below with exceptions from the
        // template processing.
        if (!CreateFolderPath(projectFolder.string()) || !CopyFolder(templateFolder.string(), projectFolder.string()))
            throw std::runtime_error("failed to copy");
        GetLog().Write("Copied from %s to %s", templateFolder.c_str(), projectFolder.c_str());
        wizard_.ProcessTemplateFiles(projectFolder);
    } catch (const std::exception& e) {
        RemoveCreated(projectFolder, entries, folderCreated);
        fail("Failed to create the project in " + projectFolder.string() + ": " + e.what());
        return;
    }

    // The template's default names become the project's own.
    const struct {
        // For a project named "Demo", project.qen becomes Demo.qen and project.qc becomes Demo.qc.
        const char* from;
        fs::path to;
    } renames[] = {{"project.qen", projectFile}, {"project.qc", sourceFile}};
    for (const auto& rename : renames) {
        const fs::path from = projectFolder / rename.from;
        fs::rename(from, rename.to, ec);
        if (ec) {
            GetLog().Write("Failed to MoveFile(%s,%s)", from.c_str(), rename.to.c_str());
            RemoveCreated(projectFolder, entries, folderCreated);
            // The entries list holds the template's names, so files already renamed are removed by
            // their new ones. If the second rename fails, for instance, the .qen file already has
            // its new name.
            fs::remove(projectFile, ec);
            fs::remove(sourceFile, ec);
            fail(rename.to == projectFile ? "Failed to create project qen file " + projectFile.string()
                                          : std::string("Failed to create project source file"));
            return;
        }
    }

    if (!OpenProject(projectFile.string())) {
        // The template gave no readable project: take the files away again.
        RemoveCreated(projectFolder, entries, folderCreated);
        fs::remove(projectFile, ec);
        fs::remove(sourceFile, ec);
        return;
    }

    const CountedPointer<project> current = GetCurrentProject();
    const std::string sourceName = name + ".qc";
    current->ResourceRoot().SetString(ui::kPropName, "app");
    // The source file was renamed above, so the root must name it as it is now called.
    current->ResourceRoot().SetString(kPropSource, sourceName);
    auto node = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("ui::SourceFile"));
    if (node) {
        node->SetString(ui::kPropName, sourceName);
        // Ownership passes to the folder here, so the node gets its name first. Without a node the
        // project is still saved and shown.
        current->SourceFilesFolder()->AddChild(std::move(node), false);
    } else {
        GetLog().Write("Failed to allocate memory to add main %s.qc file", name.c_str());
    }

    // A failed save is reported but undoes nothing: the project stays open with its changes in
    // memory.
    if (!ProjectSave()) {
        GetLog().Write("Failed to save project");
        ui_.prompts->Show(res::LoadString(kTextProjectNotSaved), studio::MessageKind::Error);
    }
    // OpenProject already refreshed the symbols and trees, but before the main source file was
    // added to the model.
    RefreshSymbols();
    ui_.bars->ShowProjectTrees();
    CheckPoint(0);
}
