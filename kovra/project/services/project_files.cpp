// Adding source, gadget and language files to the project.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_tests.h"
#include "kovra/support/text_case.h"

namespace {

constexpr int kTextSourceExtension = 12013;
constexpr int kTextAlreadyHasFile = 12053;

bool HasSourceExtension(const std::string& path) {
    return EqualsNoCase(std::filesystem::path(path).extension().string(), "." + res::LoadString(kTextSourceExtension));
}

bool HasChildNamedNoCase(const ui::Defined& folder, const std::string& name) {
    for (const auto& child : folder.Children())
        if (child->HasProp(ui::kPropName) && EqualsNoCase(child->GetProp(ui::kPropName).GetString(), name)) return true;
    return false;
}

// The build output shows this on the standard output stream.
void PrintAlreadyAdded(const std::string& path) {
    std::printf("%s\n", res::FormatString(kTextAlreadyHasFile, path).c_str());
    std::fflush(stdout);
}

// A new file node of the class, named by the path; null when no node could be made.
std::unique_ptr<ui::Defined> MakeFileNode(const char* className, const std::string& path) {
    auto node = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(className));
    if (node) node->SetString(ui::kPropName, path);
    return node;
}

// The path as the project stores it: relative when it lies in the project folder. The file
// system decides whether it does, as the open decides which project is open: a folder whose
// name differs only in letter case is another folder here, and cutting it off would store a
// path that names a missing or different file.
std::string StoredPath(const std::string& path, const std::string& folder, const char* kind) {
    if (const auto below = PathBelowFolder(path, folder)) {
        GetLog().Write("Try to add %s File with relative path %s", kind, below->c_str());
        return *below;
    }
    GetLog().Write("Try to add %s File with full path %s", kind, path.c_str());
    return path;
}

// The checks every file to add passes first: a path, of an existing file; the log says which failed.
bool IsFileToAdd(const std::string& path) {
    if (path.empty()) {
        GetLog().Write("Failed to Add strFilePath is empty");
        return false;
    }
    if (!IsExistingFile(path)) {
        GetLog().Write("Failed to Add due to invalid File Path %s", path.c_str());
        return false;
    }
    return true;
}

// The node of the class for a file to add to the folder under its stored name; null, said to the
// user or in the log, when the folder holds that name already (letter case ignored) or the node
// cannot be made. kind names the file in the log: "Source", "Gadget", "Language".
std::unique_ptr<ui::Defined> NewFileNode(const ui::Defined& folder, const char* className, const std::string& path,
                                         const std::string& stored, const char* kind) {
    if (HasChildNamedNoCase(folder, stored)) {
        PrintAlreadyAdded(path);
        GetLog().Write("%s File is already added %s", kind, stored.c_str());
        return nullptr;
    }
    auto node = MakeFileNode(className, stored);
    if (!node) GetLog().Write("Failed to make the file node for %s", stored.c_str());
    return node;
}

}  // namespace

bool CDevStudio::AddProjectFile(const std::string& path, bool isGadget) {
    if (!IsFileToAdd(path)) return false;
    if (!HasSourceExtension(path)) {
        GetLog().Write("Try to add wrong file type %s", path.c_str());
        return false;
    }
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !IsProjectOpen()) {
        GetLog().Write("Failed to Add %s: no project is open", path.c_str());
        return false;
    }
    const std::string stored = StoredPath(path, GetProjectFolder(), "Source");
    ui::Defined* folder = isGadget ? static_cast<ui::Defined*>(current->GadgetFilesFolder())
                                   : static_cast<ui::Defined*>(current->SourceFilesFolder());
    auto node = NewFileNode(*folder, isGadget ? "ui::GadgetFile" : "ui::SourceFile", path, stored, isGadget ? "Gadget" : "Source");
    if (!node) return false;
    const int id = node->Id();
    folder->AddChild(std::move(node), true);
    ide::PostTagFile(id);
    ide::NotifyObjectAdded(id);
    GetLog().Write(isGadget ? "Added gadget file %s" : "Added Source file %s", stored.c_str());
    QenSymParser(false).AddFile(path, false);
    return true;
}

bool CDevStudio::AddLanguageFile(const std::string& path) {
    if (!IsFileToAdd(path)) return false;
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !IsProjectOpen()) {
        GetLog().Write("Failed to Add %s: no project is open", path.c_str());
        return false;
    }
    const std::string stored = StoredPath(path, GetProjectFolder(), "language");
    ui::Defined* folder = current->LanguageFilesFolder();
    auto node = NewFileNode(*folder, "ui::LanguageFile", path, stored, "Language");
    if (!node) return false;
    const int id = node->Id();
    folder->AddChild(std::move(node), true);
    ide::NotifyObjectAdded(id);
    GetLog().Write("Added Language file %s", stored.c_str());
    return true;
}

namespace {

// Runs the add-file dialog and adds each chosen file; false when cancelled.
template <class Add>
bool AddChosenFiles(const ide::AddFilesRequest& request, Add&& add) {
    const auto chosen = ide::Dialogs().ChooseFilesToAdd(request);
    if (!chosen) {
        GetLog().Write("User Cancelled File Add operation %d", errno);
        return false;
    }
    for (const std::string& path : *chosen) add(path);
    return true;
}

ide::AddFilesRequest SourceFilesRequest() {
    return {res::LoadString(kTextSourceExtension), "Quillmax Source File (*.qc)", "*.qc"};
}

}  // namespace

bool CDevStudio::AddSourceFiles() {
    GetLog().Write("User Wants to Add Source File");
    return AddChosenFiles(SourceFilesRequest(), [this](const std::string& path) { AddProjectFile(path, false); });
}

bool CDevStudio::AddGadgetFiles() {
    GetLog().Write("User Wants to Add Gadget File");
    return AddChosenFiles(SourceFilesRequest(), [this](const std::string& path) { AddProjectFile(path, true); });
}

bool CDevStudio::AddLanguageFiles() {
    GetLog().Write("User Wants to Add Language File");
    return AddChosenFiles({"txt", "Language Translation File (*.txt)", "*.txt"},
                          [this](const std::string& path) { AddLanguageFile(path); });
}
