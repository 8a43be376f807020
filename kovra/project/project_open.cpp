// Opening a project file.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_tests.h"

namespace {

constexpr int kTextAlreadyLoaded = 12193;
constexpr int kTextUnableToOpen = 12199;
constexpr int kTextReadOnly = 12218;

}  // namespace

bool CDevStudio::ProjectOpen(const std::string& requested, bool& cancelled) {
    cancelled = false;
    if (!IsValidProjectPath(requested.c_str())) {
        ui_.prompts->Show("Failed to open project at an invalid path", studio::MessageKind::Error);
        return false;
    }
    if (requested.empty()) {
        GetLog().Write("ProjectOpen(sProjectPath)'s string length is 0");
        return false;
    }
    if (!IsExistingFile(requested)) {
        GetLog().Write("ProjectOpen(sProjectPath)'s file cannot be read!");
        return false;
    }
    // The open moves the current folder into the project's folder: a path relative to the
    // folder before would name another file afterwards, and saves would go astray.
    std::error_code absoluteError;
    std::string path = std::filesystem::absolute(requested, absoluteError).string();
    if (absoluteError) path = requested;
    if (!projectPath_.empty() && IsSameFile(projectPath_, path)) {
        ui_.prompts->Show(res::LoadString(kTextAlreadyLoaded), studio::MessageKind::Information);
        return true;
    }
    if (IsProjectOpen() && ProjectClose(AutoSaveOption()) == kCloseCancelled) {
        cancelled = true;
        return false;
    }
    QenSymParser(false).Clear();
    if (IsReadOnlyFile(path) &&
        ui_.prompts->Ask(res::LoadString(kTextReadOnly), studio::Buttons::YesNo) != studio::kAnswerYes) {
        cancelled = true;
        return false;
    }

    // Taken before the library reads the file: should the file change in between, a later
    // save asks once too often rather than writing over the change without a word.
    const auto readStamp = ProjectFileStamp::Of(path);
    PalmProject record;
    ErrorInfo error;
    if (!compiler_.ReadProject(path.c_str(), record, error)) {
        ui_.prompts->Show(res::FormatString(kTextUnableToOpen, path), studio::MessageKind::Error);
        GetLog().Write("Failed to read the project %s: %s(%d): %s", path.c_str(), error.file.c_str(), error.line,
                       error.message.c_str());
        return false;
    }

    SetCurrentProject(CountedPointer<project>());
    ui::ResetIds();
    CountedPointer<project> opened;
    try {
        opened = CountedPointer<project>(new project);
    } catch (const std::bad_alloc&) {
        GetLog().Write("Failed to allocate memory for new project");
        ui_.prompts->Show("Failed to allocate memory for new project", studio::MessageKind::Error);
        return false;
    }
    projectName_ = std::filesystem::path(path).filename().string();
    projectPath_ = path;
    std::error_code ec;
    const std::filesystem::path folderBefore = std::filesystem::current_path(ec);
    std::filesystem::current_path(std::filesystem::path(path).parent_path(), ec);
    const int refusedBefore = ui::RefusedIdRequests();
    opened->FromPalmProject(record);
    if (ui::RefusedIdRequests() != refusedBefore) {
        // Objects that found no id are left out of the trees; a later save would write the
        // smaller project over the whole one. Nothing of it stays open, its file as it was.
        opened = CountedPointer<project>();
        ui::ResetIds();
        projectName_.clear();
        projectPath_.clear();
        if (!folderBefore.empty()) std::filesystem::current_path(folderBefore, ec);
        const std::string text = "Unable to open the project " + path + ": it holds more objects than Kovra has ids for (" +
                                 std::to_string(ui::kLastControlId - ui::kFirstControlId + 1) +
                                 " resources, forms, controls and menu items; " +
                                 std::to_string(ui::kLastFileId - ui::kFirstFileId + 1) +
                                 " files). The project file is left as it was.";
        GetLog().Write("%s", text.c_str());
        ui_.prompts->Show(text, studio::MessageKind::Error);
        return false;
    }
    SetCurrentProject(opened);
    fileStamp_.Set(path, readStamp);
    // Steps of another project (or of no project) must never be undone over this one; the
    // trees and the symbol refresh below already find the new project's objects.
    Reset();
    state_ = 1;
    GetLog().Write("project is opened %s", path.c_str());

    ui_.bars->ShowProjectTrees();
    ui_.recent->Add(path);
    ReadUserSettings();

    const auto started = std::chrono::steady_clock::now();
    RefreshSymbols();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    GetLog().Write("Symparser took %d ticks", static_cast<int>(ticks));
    return true;
}

bool CDevStudio::OpenProject(const std::string& path) {
    bool cancelled = false;
    return ProjectOpen(path, cancelled);
}

bool CDevStudio::OpenProjectDialog() {
    Profile& profile = GetProfile();
    const auto chosen = ui_.dialogs->ChooseProjectToOpen(profile.ReadString("APPWIZ", "LastDirectory", ""));
    if (!chosen) return false;
    profile.WriteString("APPWIZ", "LastDirectory", std::filesystem::path(*chosen).parent_path().string());
    return OpenProject(*chosen);
}
