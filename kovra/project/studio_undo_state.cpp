// Taking and restoring the undo snapshots of the project service.
#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "qencompiler/records.h"

namespace {

constexpr int kTextUndoFailed = 35071;

void MarkTreeIds(const ui::Defined& object) {
    if (CDevStudio::HasObjectId(&object)) ui::MarkIdUsed(object.Id());
    for (const auto& child : object.Children()) MarkTreeIds(*child);
}

// The pool holds exactly the ids of the project's trees again.
void MarkProjectIds(const project& current) {
    ui::ResetIds();
    MarkTreeIds(current.ResourceRoot());
    MarkTreeIds(current.FileRoot());
}

// The ids of the forms of the forms folder.
std::vector<int> FormIds(const project& p) {
    std::vector<int> ids;
    for (const auto& child : p.FormsFolder()->Children())
        if (dynamic_cast<const PALM::Form*>(child.get()) && CDevStudio::HasObjectId(child.get())) ids.push_back(child->Id());
    return ids;
}

// Every bar shows the rebuilt project. The object the inspector showed stays selected in every
// bar while it exists; otherwise a form that the step brought back is shown, so that undoing a
// form's deletion shows the form again.
void ReloadBars(int inspected, const std::vector<int>& formsBefore, const project& rebuilt) {
    if (auto* designer = ide::bars::FormDesigner()) designer->Reload();
    if (auto* designer = ide::bars::MenuDesigner()) designer->Reload();
    // The rebuilt files have no symbols until parsed again, whether or not a tree shows them.
    ide::TagProjectFiles();
    if (auto* tree = ide::bars::ResourceTree()) tree->Rebuild();
    if (auto* tree = ide::bars::SourceTree()) tree->Rebuild();
    if (auto* inspector = ide::bars::Inspector()) inspector->UpdateRows();
    // A form the step brought back is what the user is looking for, whatever the inspector held
    // after the form left (after a delete that is often the main source file); otherwise the
    // inspected object stays selected.
    int select = 0;
    for (int id : FormIds(rebuilt))
        if (std::find(formsBefore.begin(), formsBefore.end(), id) == formsBefore.end()) {
            select = id;
            break;
        }
    if (select == 0 && inspected != 0 && ide::GetObject(inspected)) select = inspected;
    if (select != 0) ide::NotifyObjectSelected(select, ide::kProjectService);
}

}  // namespace

bool CDevStudio::SaveState(UndoState& state, const UndoState* earlier) {
    // A closed project stays referenced until the next one replaces it; a snapshot of it would
    // let an undo bring it back over whatever is opened next.
    const CountedPointer<project> current = GetCurrentProject();
    if (!state.record || !current || !IsProjectOpen()) return false;
    current->ToPalmProject(*state.record, earlier ? &earlier->origins : nullptr, state.origins, state.taken);
    // Read through a const view: a writable one would mark the forms changed, and the next
    // snapshot would convert them all again.
    for (const auto& child : std::as_const(*current->FormsFolder()).Children()) {
        const ui::Defined& form = *child;
        if (!dynamic_cast<const PALM::Form*>(&form) || !HasObjectId(&form)) continue;
        std::string source;
        if (form.HasProp(PALM::kPropSource)) source = form.GetProp(PALM::kPropSource).GetString();
        if (source.size() > kMaxSourceText) source.resize(kMaxSourceText);
        state.formSources.emplace_back(form.Id(), std::move(source));
    }
    return true;
}

bool CDevStudio::RestoreState(const UndoState& state) {
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !state.record) {
        GetLog().Write("CDevStudio::RestoreState without a project");
        return false;
    }
    const int inspected = ide::PropertyView::Selected();
    const std::vector<int> formsBefore = FormIds(*current);
    // A step that changed forms only rebuilds the forms it changed in the live project; any
    // other step rebuilds the whole project. Either way the trees end with the ids of the
    // snapshot and the pool holds exactly those ids, as after an open, so that no step of undo
    // or redo uses up ids; a failure gives the pool back the live project's ids.
    CountedPointer<project> restored = current;
    try {
        if (!current->RestoreForms(*state.record)) {
            ui::ResetIds();
            restored = CountedPointer<project>(new project);
            restored->FromPalmProject(*state.record);
        }
    } catch (const std::exception&) {
        MarkProjectIds(*current);
        GetLog().Write("CDevStudio::Failed allocate memory for undo,redo operation");
        ui_.prompts->Show(res::LoadString(kTextUndoFailed), studio::MessageKind::Error);
        return false;
    }
    // Forms live only in the forms folder: its children are looked up instead of both trees.
    std::unordered_map<int, PALM::Form*> forms;
    for (const auto& child : restored->FormsFolder()->Children())
        if (auto* form = dynamic_cast<PALM::Form*>(child.get()); form && HasObjectId(form)) forms.emplace(form->Id(), form);
    for (const auto& [formId, source] : state.formSources) {
        const auto found = forms.find(formId);
        if (found == forms.end()) continue;
        try {
            found->second->SetString(PALM::kPropSource, source);
        } catch (const std::exception& e) {
            GetLog().Write("CDevStudio::RestoreState source of form %d: %s", formId, e.what());
        }
    }
    if (restored.Get() != current.Get()) SetCurrentProject(restored);
    ReloadBars(inspected, formsBefore, *restored);
    return true;
}
