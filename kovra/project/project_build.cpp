// Building the open project through the compiler library.
#include <algorithm>
#include <cctype>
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


// A property that is absent or holds another type counts as off, so GetBool is reached only for a
// value tagged as a bool.
bool FlagOf(const ui::Defined& object, int id) {
    return object.HasProp(id) && object.GetProp(id).Type() == ui::kTypeBool && object.GetProp(id).GetBool();
}

// The output file is the developer's own choice (relative to the project folder, ".." and all,
// or absolute); it only has to name a Palm application database.
bool CheckOutputFile(const std::string& file, std::string& message) {
    // An empty name gets its own message, since the one below would only quote an empty text.
    if (file.empty()) {
        message = "The project names no output file: set File to a name ending in \".prc\"";
        return false;
    }
    constexpr std::string_view kExtension = ".prc";
    // The size test comes first because file.end() minus four would point before the start of a
    // shorter name. It is a strict comparison, so ".prc" alone is refused, while "Demo.PRC" passes
    // as its last four characters match without regard to case.
    const bool prc = file.size() > kExtension.size() &&
                     std::equal(kExtension.begin(), kExtension.end(), file.end() - kExtension.size(), [](char a, char b) {
                         // The casts are needed because tolower is undefined for the negative
                         // values that a plain char can hold.
                         return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                     });
    if (!prc) {
        message = "The output file \"" + file + "\" must end in \".prc\"";
        return false;
    }
    return true;
}

// An absent or differently typed property reads as empty text, which CheckOutputFile then refuses
// with its message about a missing name.
std::string TextOf(const ui::Defined& object, int id) {
    return object.HasProp(id) && object.GetProp(id).Type() == ui::kTypeString ? object.GetProp(id).GetString()
                                                                                 : std::string();
}

}  // namespace

// The return value tells whether the build got as far as a verdict, and success holds that
// verdict. On false, success and error are left as the caller passed them; refused settings and
// failed compiles both return true with success false.
bool CDevStudio::Build(bool& success, ErrorInfo& error) {
    if (!TakePendingEdits()) return false;
    // The file's presence decides, not the result of ProjectSave: the compiler is given a path, so
    // without a file there is nothing to build. A project already on disk is not saved here.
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
        // Id 0 means no language file and is not looked up. An id that names another kind of
        // object fails the cast, and the build goes on without a language file.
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
    // Settings that the compile cannot use are refused before it; no file holds the error,
    // so the record names none.
    std::string refusal;
    // The database name is checked only once the output file has passed, so the message is about
    // the first setting refused.
    if (CheckOutputFile(TextOf(app, ui::kPropFile), refusal) &&
        ui::AppRes::CheckDbName(TextOf(app, ui::AppRes::kPropDbName), &refusal))
        refusal.clear();
    if (!refusal.empty()) {
        success = false;
        error.message = refusal;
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
    // The time runs from after any save and includes the settings checks, so a refused build gets
    // a short time too.
    buildMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (success)
        GetLog().Write("Build Completed in %f (ms)", buildMilliseconds_);
    else
        GetLog().Write("Build Failed");
    return true;
}
