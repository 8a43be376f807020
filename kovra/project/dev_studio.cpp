/*
 * Keeps the current project behind a lock and answers questions about its objects, paths and
 * files. The constructor makes the service the model's host, through which the model reaches
 * GetPtr, Log and the folder lookups, and the destructor withdraws it. Accessors work on a counted
 * copy from GetCurrentProject, so the project outlives the call even if another thread replaces
 * it. GetPtr and the folder lookups also ask IsProjectOpen, because a closed project is still
 * held.
 */
#include "kovra/project/dev_studio.h"

#include <algorithm>
#include <cctype>

#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_tests.h"
#include "kovra/support/path_text.h"

const char* const kDefaultProjectName = "myproject";

namespace {

// A given folder is used as it is; otherwise the program's own folder is taken without its closing
// slash, "/opt/kovra/" becoming "/opt/kovra".
std::filesystem::path ProgramFolder(std::filesystem::path given) {
    if (!given.empty()) return given;
    std::string module = GetModuleDir();
    if (!module.empty() && module.back() == '/') module.pop_back();
    return module;
}

}  // namespace

// Members are built in the order of their declaration, and wizard_ is declared before baseFolder_.
// The wizard therefore copies the path before it is moved from; swapping the declarations would
// hand it a moved-from path.
CDevStudio::CDevStudio(std::filesystem::path baseFolder)
    : wizard_(ProgramFolder(baseFolder)), baseFolder_(ProgramFolder(std::move(baseFolder))) {
    sysDataPath_ = (baseFolder_ / "qenc.sys").string();
    // Even before SetUi the windows' side is complete, so the code can call through its members
    // without testing them for null.
    ui_ = studio::Complete({});
    wizard_.SetPrompts(ui_.prompts);
    ui::SetModelHost(this);
}

CDevStudio::~CDevStudio() {
    // Another service may have become the host since; in that case its registration is left alone.
    if (&ui::GetModelHost() == this) ui::SetModelHost(nullptr);
}

void CDevStudio::SetUi(const studio::Ui& ui) {
    ui_ = studio::Complete(ui);
    // The wizard was given the earlier prompts, so it has to be handed the new ones as well.
    wizard_.SetPrompts(ui_.prompts);
}

// The options get their defaults before they are put in options_, so the member does not hold a
// half-prepared set.
void CDevStudio::CreateOptions() {
    CountedPointer<CIDEOptions> options(new CIDEOptions);
    options->SetDefaults();
    options_ = options;
    QenSymParser(false).AddFile(sysDataPath_, false);
}

bool CDevStudio::AutoSaveOption() const { return options_ && options_->GetFlag(kOptAutoSave); }

// The copy is counted while the lock is held, so the project cannot be destroyed between reading
// the pointer and taking the reference.
CountedPointer<project> CDevStudio::GetCurrentProject() const {
    std::lock_guard lock(currentLock_);
    return current_;
}

void CDevStudio::SetCurrentProject(CountedPointer<project> current) {
    // Declared outside the locked block so that it outlives the lock. The mutex is not recursive:
    // a project's destructor that came back to GetCurrentProject under it would deadlock.
    CountedPointer<project> old;
    {
        std::lock_guard lock(currentLock_);
        old = current_;
        current_ = std::move(current);
    }
    // The old project goes here, outside the lock, unless another thread still holds it.
}

// The result is a plain pointer, and the counted copy ends with the call, so it is good only as
// long as something else keeps the object alive.
ui::Defined* CDevStudio::GetPtr(int id) {
    // A closed project is still referenced until the next one replaces it, but no bar or
    // service may reach its objects any more.
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !IsProjectOpen()) return nullptr;
    if (ui::Defined* found = current->ResourceRoot().FindById(id)) return found;
    return current->FileRoot().FindById(id);
}

std::string CDevStudio::GetProjectFolder() const {
    if (projectPath_.empty()) return {};
    std::string folder = std::filesystem::path(projectPath_).parent_path().string();
    // "/work/demo/demo.prj" gives "/work/demo/". A project file in the root already has "/" as its
    // folder and gets no second slash.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string CDevStudio::GetProjectName() const {
    const CountedPointer<project> current = GetCurrentProject();
    if (!current) return {};
    const ui::Defined& app = current->ResourceRoot();
    return app.HasProp(ui::kPropName) ? app.GetProp(ui::kPropName).GetString() : std::string();
}

// With the folder "/work/demo/" and File "../out/app", the result is "/work/demo/../out/app"; the
// dots are not resolved here. With an empty File it is the folder alone.
std::string CDevStudio::GetOutputPath() const {
    const CountedPointer<project> current = GetCurrentProject();
    std::string file;
    if (current && current->ResourceRoot().HasProp(ui::kPropFile))
        file = current->ResourceRoot().GetProp(ui::kPropFile).GetString();
    // An absolute File names the output itself; a relative one (".." included) is taken from
    // the project folder.
    if (IsAbsolutePath(file)) return file;
    return GetProjectFolder() + file;
}

bool CDevStudio::IsProjectFileOnDisk() const { return !projectPath_.empty() && IsExistingFile(projectPath_); }

bool CDevStudio::IsSysDataFilePresent() const { return IsExistingFile(sysDataPath_); }

void CDevStudio::ResolveSourcePath(std::string& path) {
    if (IsAbsolutePath(path) || projectPath_.empty()) return;
    path = compiler_.FindFile(path.c_str(), projectPath_.c_str());
}

// The caller's id is left untouched when the lookup fails. A name found with id 0 sets it to 0 and
// still returns false.
bool CDevStudio::FindResourceIdByName(const std::string& name, int& id) const {
    const CountedPointer<project> current = GetCurrentProject();
    if (!current) return false;
    int found = 0;
    if (!current->ResourceRoot().FindIdByName(name, &found)) return false;
    id = found;
    return found != 0;
}

// Finds out by calling Id() and taking an exception as a no.
bool CDevStudio::HasObjectId(const ui::Defined* object) {
    if (!object) return false;
    try {
        object->Id();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CDevStudio::OpenSourceFile(const std::string& path) {
    std::string resolved = path;
    ResolveSourcePath(resolved);
    // An editor that already shows the file is brought forward first, so the file is not opened
    // twice; only a real attempt to open is logged.
    if (ui_.editors->Activate(resolved)) return true;
    const bool opened = ui_.editors->Open(resolved);
    GetLog().Write(opened ? "Open Source File %s OK" : "Open Source File %s FAILED", resolved.c_str());
    return opened;
}

bool CDevStudio::OpenFileObject(ui::Defined* object) {
    // Both casts give null for a null object, so this test also guards the access below.
    if (!dynamic_cast<ui::SourceFile*>(object) && !dynamic_cast<ui::LanguageFile*>(object)) return false;
    return OpenSourceFile(object->GetProp(ui::kPropName).GetString());
}

// The line is passed as an argument and not as the format, because object names and texts in it
// may contain "%".
void CDevStudio::Log(const std::string& line) { GetLog().Write("%s", line.c_str()); }

// The folders feed the model's choice lists only while a project is open.
ui::Defined* CDevStudio::ProjectStrings() {
    const CountedPointer<project> current = GetCurrentProject();
    return IsProjectOpen() && current ? current->StringsFolder() : nullptr;
}

ui::Defined* CDevStudio::ProjectBitmaps() {
    const CountedPointer<project> current = GetCurrentProject();
    return IsProjectOpen() && current ? current->BitmapsFolder() : nullptr;
}

ui::Defined* CDevStudio::ProjectGadgetFiles() {
    const CountedPointer<project> current = GetCurrentProject();
    return IsProjectOpen() && current ? current->GadgetFilesFolder() : nullptr;
}

ui::Defined* CDevStudio::ProjectLanguageFiles() {
    const CountedPointer<project> current = GetCurrentProject();
    return IsProjectOpen() && current ? current->LanguageFilesFolder() : nullptr;
}

void CDevStudio::PostTagFile(int fileId) { ide::PostTagFile(fileId); }
