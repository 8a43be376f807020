// The groups of the main frame's commands; each file adds its own to the frame. A later group
// is one more file with one more function here, called from CMainFrame::InstallCommands.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace workbench {

class CMainFrame;

void AddProjectCommands(CMainFrame& frame);  // New, Open, Save, Close, the recent projects
void AddBuildCommand(CMainFrame& frame);     // Build
void AddViewCommands(CMainFrame& frame);     // the bars: toggles, activations, default layout
void AddAppCommands(CMainFrame& frame);      // Exit, About, the hidden test command

// The Build command's road, for the frame and the tests.
void RunBuild(CMainFrame& frame);
// Opens a recent project by its index in the list.
void OpenRecentProject(CMainFrame& frame, int index);

// What the new-project wizard sheet answers: the project's name and the folder it goes in.
struct NewProjectChoice {
    std::string name;
    std::string location;
};
// Runs the wizard sheet over the discovered wizards; nothing when cancelled. The sheet's
// window registers itself here; until then New Project says it is not available.
using NewProjectSheet = std::function<std::optional<NewProjectChoice>(CMainFrame& frame)>;
void SetNewProjectSheet(NewProjectSheet sheet);

}  // namespace workbench
