// The entries of the "&Form" and "Function&List" drop-downs of the editor's toolbar: a form
// shows in the form designer, a function puts the caret of the active editor on its line.
#include "kovra/model/core/defined.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/control_bar.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/window_messages.h"

namespace workbench {
namespace {

// The index-th form of the project's Forms folder, in the folder's order (the order the
// drop-down lists them); 0 when there is none.
int FormIdAt(CDevStudio& studio, int index) {
    const auto project = studio.GetCurrentProject();
    if (!project || !project->FormsFolder()) return 0;
    const auto& forms = project->FormsFolder()->Children();
    if (index < 0 || index >= static_cast<int>(forms.size())) return 0;
    return forms[index]->Id();
}

void ShowForm(CMainFrame& frame, int index) {
    const int formId = FormIdAt(frame.Studio(), index);
    if (formId == 0) return;
    PostToFrame(FrameMessageEvent(EVT_KOVRA_SHOWVISUALDESIGNER));
    FrameMessageEvent active(EVT_KOVRA_ACTIVEFORM);
    active.objectId = formId;
    active.sender = ide::kFormsDropDown;
    PostToFrame(active);
}

void GotoFunction(CMainFrame& frame, int index) {
    const std::string path = frame.Documents().ActivePath();
    if (path.empty()) return;
    frame.Documents().GotoLine(path, frame.FunctionListLine(index));
}

}  // namespace

void AddFormsCommands(CMainFrame& frame) {
    using namespace cmd;
    for (int id = kFormsFirst; id <= kFormsLast; ++id)
        frame.AddCommand(id, [&frame, id] { ShowForm(frame, id - kFormsFirst); });
    for (int id = kFunctionsFirst; id <= kFunctionsLast; ++id)
        frame.AddCommand(id, [&frame, id] { GotoFunction(frame, id - kFunctionsFirst); });
}

}  // namespace workbench
