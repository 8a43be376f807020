// The Build command: save what is modified, compile the project, report on the Build pane,
// open the first error, and hand a good build to the emulator upload.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <wx/utils.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/upload/emulator_thread.h"
#include "kovra/project/upload/upload_job.h"
#include "kovra/res/string_table.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"

namespace workbench {
namespace {

constexpr int kTextBuildFailed = 12006;
constexpr int kTextBuildCompleted = 12007;
constexpr int kTextErrorLine = 12008;
constexpr int kTextNoSysData = 12010;
constexpr int kTextProject = 12011;
constexpr int kTextCompiling = 12012;
constexpr int kTextDuration = 12019;
constexpr int kTextSaveFailed = 12216;
constexpr int kTextNotSaved = 12240;

// printf-style formatting of one of our own string-table texts.
template <class... Args>
std::string Format(int id, Args... args) {
    const std::string format = res::LoadString(id);
    const int size = std::snprintf(nullptr, 0, format.c_str(), args...);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), args...);
    return text;
}

void ShowBuildPane(CMainFrame& frame) {
    COutputBar* output = frame.Output();
    if (output) output->ShowTab(COutputBar::kBuildTab);
    if (frame.Bars().IsAutoHidden(BarSlot::Output)) {
        // An auto-hidden Output bar slides out with the focus in its Build pane, and goes back
        // once the developer works elsewhere.
        frame.Bars().Activate(BarSlot::Output, true);
        if (output) output->BuildPane()->SetFocus();
    } else if (!frame.Bars().IsShown(BarSlot::Output)) {
        frame.Bars().Activate(BarSlot::Output, false);
    }
}

// Opens the error's file at its line and column and tells the error line there in a balloon.
void OpenError(CMainFrame& frame, const ErrorInfo& error, const std::string& errorLine) {
    if (error.file.empty()) return;
    std::string path = error.file;
    frame.Studio().ResolveSourcePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        std::cout << "Failed to find file " << path << std::endl;
    else if (!frame.Documents().OpenAt(path, error.line, error.column))
        std::cout << "Failed to open file " << path << std::endl;
    else
        frame.Documents().ShowCompileError(path, error.line, error.column, errorLine);
}

}  // namespace

void RunBuild(CMainFrame& frame) {
    wxBusyCursor wait;
    CDevStudio& studio = frame.Studio();
    ClearBuildOutput();
    ShowBuildPane(frame);

    // A file that cannot be saved (read-only, say) would be compiled as it is on disk: say so.
    for (const std::string& path : frame.Documents().SaveAllForBuild())
        std::cout << Format(kTextNotSaved, path.c_str()) << std::endl;

    if (!studio.IsSysDataFilePresent()) {
        std::cout << Format(kTextNoSysData, ("Failed to find " + studio.GetSysDataPath() + ", could not").c_str()) << std::endl;
        return;
    }
    bool declined = false;
    if (!studio.ProjectSave(declined)) {
        // Not saved over a project file changed outside: the build would compile that other
        // project, so it stops here as after a Cancel.
        if (declined) return;
        frame.Prompts().Show(res::LoadString(kTextSaveFailed), studio::MessageKind::Error);
    }

    std::cout << Format(kTextProject, studio.GetProjectName().c_str()) << '\n'
              << res::LoadString(kTextCompiling) << std::endl;
    ShowBuildPane(frame);

    bool success = false;
    ErrorInfo error;
    if (!studio.Build(success, error)) return;
    if (success) {
        std::cout << Format(kTextDuration, studio.GetBuildMilliseconds()) << '\n'
                  << res::LoadString(kTextBuildCompleted) << std::endl;
        const auto options = studio.GetOptions();
        if (options && options->GetFlag(kOptAutoEmulatorUpload))
            frame.Emulator().Post(upload::MakeUploadJob(studio, options->GetFlag(kOptAutoEmulatorLaunch)));
        return;
    }
    const std::string errorLine = Format(kTextErrorLine, error.file.c_str(), error.line, error.message.c_str());
    std::cout << res::LoadString(kTextBuildFailed) << '\n' << errorLine << std::endl;
    OpenError(frame, error, errorLine);
}

void AddBuildCommand(CMainFrame& frame) {
    frame.AddCommand(cmd::kBuild, [&frame] { RunBuild(frame); });
}

}  // namespace workbench
