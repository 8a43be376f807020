// The entries of the "&Form" drop-down of the editor's toolbar: a form shows in the form
// designer. (The "Function&List" drop-down moves the caret itself: it holds the lines of the
// menu it built.)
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

}  // namespace

void AddFormsCommands(CMainFrame& frame) {
    using namespace cmd;
    for (int id = kFormsFirst; id <= kFormsLast; ++id)
        frame.AddCommand(id, [&frame, id] { ShowForm(frame, id - kFormsFirst); });
}

}  // namespace workbench
