// Adding a form with its source file, and removing a form's source-file node with the form.
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/input_check.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"

namespace {

constexpr int kTextFormNameNote = 12130;
constexpr int kTextIdentifierHelp = 12158;
constexpr int kTextIdentifierPattern = 12177;
constexpr int kFormIcon = 180;

// Whether an object of the tree, other than the one going and those below it, names the source
// file as its Source: two forms may share one file, and the file's node stays while one uses it.
bool IsSourceUsedElsewhere(const ui::Defined& object, const ui::Defined& going, const std::string& source) {
    if (&object == &going) return false;
    if (object.HasProp(PALM::kPropSource)) {
        const ui::prop& p = object.GetProp(PALM::kPropSource);
        // The type is tested before GetString, so a Source that is not a string does not count as
        // a use.
        if (p.Type() == ui::kTypeString && p.GetString() == source) return true;
    }
    for (const auto& child : object.Children())
        if (IsSourceUsedElsewhere(*child, going, source)) return true;
    return false;
}

// Gives a new object's id back to the pool when the object is dropped unused.
void Discard(std::unique_ptr<ui::Defined> object) {
    // Null is accepted. The id is read while the object still lives; the object itself is
    // destroyed when this parameter goes out of scope.
    if (object && CDevStudio::HasObjectId(object.get())) ui::ReleaseId(object->Id());
}

}  // namespace

void CDevStudio::AddForm() {
    CInputCheck_AddForm check;
    check.SetProjectFolder(GetProjectFolder());
    ide::InputBoxRequest request;
    request.dialogId = ide::kInputBoxOneLine;
    request.title = "Enter Form Name";
    request.icon = kFormIcon;
    request.description = res::LoadString(kTextFormNameNote);
    request.label = "Form Name:";
    request.restriction = res::LoadString(kTextIdentifierPattern);
    request.restrictionHelp = res::LoadString(kTextIdentifierHelp);
    // The request holds only the address of check, so check must outlive AskInput.
    request.check = &check;
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !IsProjectOpen()) return;
    // The project test comes first, so no name is asked for, and no file made by the check, when
    // there is no open project to take the form.
    const auto name = ide::Dialogs().AskInput(request);
    if (!name) return;

    int formId = 0;
    {
        // The block ends the gesture once both nodes are in their folders, before the selection
        // and the designer follow.
        UndoGesture gesture(this);
        auto form = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("PALM::Form"));
        auto node = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("ui::SourceFile"));
        auto* drawable = dynamic_cast<ui::IDrawable*>(form.get());
        // A null form also fails the cast, so either object may be missing here; Discard copes
        // with both cases.
        if (!drawable || !node) {
            GetLog().Write("Failed to make the form %s", name->c_str());
            Discard(std::move(form));
            Discard(std::move(node));
            return;
        }
        // For "Main" this is "Main.qc", the name of the file the check creates. The form's Source
        // and the node's Name must be equal, as RemoveFormSourceFile finds the node by that text.
        const std::string source = *name + ".qc";
        form->SetString(ui::kPropName, *name);
        const ui::Size size = drawable->DefaultSize();
        form->SetInt(ui::kPropW, size.cx);
        form->SetInt(ui::kPropH, size.cy);
        form->SetString(PALM::kPropSource, source);
        node->SetString(ui::kPropName, source);

        // Both ids are read before the moves, which leave form and node empty.
        formId = form->Id();
        const int nodeId = node->Id();
        current->FormsFolder()->AddChild(std::move(form), true);
        ide::NotifyObjectAdded(formId);
        current->SourceFilesFolder()->AddChild(std::move(node), true);
        ide::NotifyObjectAdded(nodeId);
    }
    ide::NotifyObjectSelected(formId, ide::kProjectService);
    ide::ShowDesignerOf(formId);
}

void CDevStudio::RemoveFormSourceFile(int id) {
    ui::Defined* object = GetPtr(id);
    if (!object || !object->HasProp(PALM::kPropSource)) return;
    const CountedPointer<project> current = GetCurrentProject();
    // The object goes soon; the name is kept as an owned copy.
    const std::string source = object->GetProp(PALM::kPropSource).GetString();
    GetLog().Write("Remove Include Source File %s", source.c_str());
    // The object is still in the tree, so it is passed along to be left out of the search. If two
    // forms name "Main.qc", removing the first keeps the node; removing the second afterwards lets
    // it go.
    if (current && IsSourceUsedElsewhere(current->ResourceRoot(), *object, source)) {
        GetLog().Write("Keep Include Source File %s: another object still uses it", source.c_str());
        return;
    }
    const ui::Defined* node = current ? current->SourceFilesFolder()->FindChildByName(source) : nullptr;
    // Without a project the node is null and fails the cast, so that case ends in the same log
    // line. HasObjectId guards the call of Id below.
    if (!dynamic_cast<const ui::SourceFile*>(node) || !HasObjectId(node)) {
        GetLog().Write("Failed to Find Include Source File %s", source.c_str());
        return;
    }
    GetLog().Write("Found Include Source File %s", source.c_str());
    // The node is deleted by an action sent with its id, not taken out of the folder here.
    IdeDispatch(ide::kProjectService, kActionDeleteObject, node->Id(), 0, 0);
}
