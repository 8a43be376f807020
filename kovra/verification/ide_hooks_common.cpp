// The hooks that need no bar of their own: build, the source tree's lookups, the property test.
#include <wx/window.h>

#include "kovra/model/core/prop.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/verification/ide_hooks.h"
#include "kovra/verification/synthetic_input.h"

namespace ide {

// Saves the editors' text before building. The studio reports twice, by its return value and by
// the success flag, and both must be true; with no open project the error record stays untouched.
bool Build(ErrorInfo& error) {
    CDevStudio* studio = GetStudio();
    if (studio == nullptr || !studio->IsProjectOpen()) return false;
    ide::SourceView::SaveAll();
    bool success = false;
    const bool ran = studio->Build(success, error);
    return ran && success;
}

namespace SourceView {

// Only the yes or no matters here; the id is received because the look-up hands one out.
bool IsHandleDefined(const std::string& name) {
    CDevStudio* studio = GetStudio();
    if (studio == nullptr || !studio->IsProjectOpen()) return false;
    const auto project = studio->GetCurrentProject();
    if (!project) return false;
    int id = 0;
    return project->FileRoot().FindIdByName(name, &id);
}

}  // namespace SourceView

namespace ResourceView {

// Goes from name to id to object, so the result can still be null after the name was found, if the
// studio has no object for the id.
ui::Defined* FindByName(const std::string& name) {
    CDevStudio* studio = GetStudio();
    if (studio == nullptr || !studio->IsProjectOpen()) return nullptr;
    const auto project = studio->GetCurrentProject();
    if (!project) return nullptr;
    int id = 0;
    if (!project->ResourceRoot().FindIdByName(name, &id)) return nullptr;
    return studio->GetPtr(id);
}

}  // namespace ResourceView

}  // namespace ide

namespace verification {

// A null object or a property it lacks also gives false, so false alone does not prove that the
// hidden attribute is set.
bool IsPropertyVisible(const ui::Defined* object, int propId) {
    return object != nullptr && object->HasProp(propId) && (object->GetProp(propId).Attributes() & ui::kAttrHidden) == 0;
}

}  // namespace verification
