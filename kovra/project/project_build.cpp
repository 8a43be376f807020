// Building the open project through the compiler library.
#include <chrono>
#include <filesystem>

#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/support/log_file.h"
#include "kovra/model/nodes/app_res.h"

namespace {

constexpr int kPropStandalone = ui::AppRes::kPropStandalone;
constexpr int kPropLanguageFile = ui::AppRes::kPropLanguageFile;
constexpr int kPropDebug = ui::AppRes::kPropDebug;


bool FlagOf(const ui::Defined& object, int id) {
    return object.HasProp(id) && object.GetProp(id).Type() == ui::kTypeBool && object.GetProp(id).GetBool();
}

// Whether the output file stays inside the project folder: a relative name without "..".
bool IsInsideProjectFolder(const std::string& file) {
    if (file.empty()) return false;
    const std::filesystem::path p(file);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

bool CDevStudio::Build(bool& success, ErrorInfo& error) {
    if (!IsProjectFileOnDisk()) {
        ProjectSave();
        if (!IsProjectFileOnDisk()) return false;
    }
    const CountedPointer<project> current = GetCurrentProject();
    if (!current) return false;
    GetLog().Write("Start Project Build");
    const auto started = std::chrono::steady_clock::now();

    const ui::Defined& app = current->ResourceRoot();
    const bool standalone = FlagOf(app, kPropStandalone);
    std::string languageFile;
    bool hasLanguageFile = false;
    if (app.HasProp(kPropLanguageFile) && app.GetProp(kPropLanguageFile).Type() == ui::kTypeInt) {
        const int id = app.GetProp(kPropLanguageFile).GetInt();
        if (auto* file = dynamic_cast<ui::LanguageFile*>(id != 0 ? GetPtr(id) : nullptr)) {
            languageFile = file->GetProp(ui::kPropName).GetString();
            hasLanguageFile = true;
        }
    }
    const bool debug = FlagOf(app, kPropDebug);

    // Only the four fields the caller reads are emptied; the record's spare field is the library's.
    error.file.clear();
    error.line = 0;
    error.column = 0;
    error.message.clear();
    const std::string file = app.HasProp(ui::kPropFile) ? app.GetProp(ui::kPropFile).GetString() : std::string();
    if (!IsInsideProjectFolder(file)) {
        // The File property names where the build writes: never outside the project.
        success = false;
        error.file = projectPath_;
        error.message = "The output file \"" + file + "\" must be a file name inside the project folder";
    } else {
        const std::string output = GetOutputPath();
        try {
            success = compiler_.Compile(projectPath_.c_str(), sysDataPath_.c_str(), output.c_str(), standalone, false,
                                        debug ? "debug" : nullptr, hasLanguageFile ? languageFile.c_str() : nullptr,
                                        error);
        } catch (const std::exception& e) {
            success = false;
            GetLog().Write("Build exception %s", e.what());
        }
    }
    buildMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (success)
        GetLog().Write("Build Completed in %f (ms)", buildMilliseconds_);
    else
        GetLog().Write("Build Failed");
    return true;
}
