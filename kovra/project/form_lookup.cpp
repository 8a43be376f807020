// Finding forms by name and by their source file, for the editors and the jump to a definition.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/frame_link.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/support/text_case.h"

namespace {

constexpr int kSenderProjectService = 6;

}  // namespace

// An unknown name changes nothing. The selection notice goes out before the designer command, so
// the form has already been announced as selected when the command runs.
void CDevStudio::ShowFormByName(const std::string& name) {
    int id = 0;
    if (!FindResourceIdByName(name, id)) return;
    ide::NotifyObjectSelected(id, kSenderProjectService);
    ide::Frame().RunCommand(ide::kCmdActivateFormDesigner);
}

// Gives the id of the first form whose source property names the file, or 0 when no project is
// open or no form matches.
int CDevStudio::FindFormOfSourceFile(const std::string& path) const {
    const CountedPointer<project> current = GetCurrentProject();
    if (!IsProjectOpen() || !current || !current->FormsFolder()) return 0;
    // Only the last path component is compared, without regard to case: /work/Demo/Main.qc finds a
    // form whose source is main.qc.
    const std::string fileName = std::filesystem::path(path).filename().string();
    for (const auto& form : current->FormsFolder()->Children()) {
        if (!form->HasProp(ui::AppRes::kPropSource)) continue;
        const ui::prop& source = form->GetProp(ui::AppRes::kPropSource);
        if (source.Type() == ui::kTypeString && EqualsNoCase(source.GetString(), fileName)) return form->Id();
    }
    return 0;
}
