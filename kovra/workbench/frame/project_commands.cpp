// The project commands: New, Open, Save, Close and the recent projects.
#include <filesystem>
#include <system_error>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

constexpr int kTextRecentFailed = 12199;
constexpr int kTextSaveFailed = 12216;

}  // namespace

// Opens the entry at a zero-based index of the recent list. An index past the end of the list
// gives an empty path and does nothing.
void OpenRecentProject(CMainFrame& frame, int index) {
    const std::string path = frame.Recent().At(index);
    if (path.empty()) return;
    CDevStudio& studio = frame.Studio();
    bool cancelled = false;
    // With the error code, a path that can't be examined counts as missing instead of throwing.
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(path, ec);
    if (exists && studio.ProjectOpen(path, cancelled)) {
        studio.CheckPoint(0);
        return;
    }
    // A cancelled open says nothing against the file, so its entry stays in the list.
    if (cancelled) return;
    // A missing file and a failed open both end here. The path is a copy, so the message can still
    // name it after its entry is gone. The profile is written before the menu is rebuilt, so both
    // show the shortened list.
    frame.Recent().Remove(path);
    frame.Recent().Save(GetProfile());
    frame.RefreshRecentMenu();
    frame.Prompts().Show(res::FormatString(kTextRecentFailed, path), studio::MessageKind::Error);
}

void AddProjectCommands(CMainFrame& frame) {
    using namespace cmd;
    frame.AddCommand(kProjectNew, [&frame] { RunNewProjectWizard(&frame, frame.Studio()); });
    frame.AddCommand(kProjectOpen, [&frame] {
        if (frame.Studio().OpenProjectDialog()) frame.Studio().CheckPoint(0);
    });
    frame.AddCommand(kProjectSave, [&frame] {
        bool declined = false;
        // A save the user declined is no failure and shows no message.
        if (!frame.Studio().ProjectSave(declined) && !declined)
            frame.Prompts().Show(res::LoadString(kTextSaveFailed), studio::MessageKind::Error);
    });
    frame.AddCommand(kProjectClose, [] { ide::ProjectClose(); });
    // The id is captured by value, so each command keeps its own: the first id opens index 0, the
    // next index 1.
    for (int id = kRecentProjectFirst; id <= kRecentProjectLast; ++id)
        frame.AddCommand(id, [&frame, id] { OpenRecentProject(frame, id - kRecentProjectFirst); });
}

}  // namespace workbench
