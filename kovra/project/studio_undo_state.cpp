// Taking and restoring the undo snapshots of the project service.
#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/project/step_change.h"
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

void CollectIds(const ui::Defined& object, std::unordered_set<int>& ids) {
    if (CDevStudio::HasObjectId(&object)) ids.insert(object.Id());
    for (const auto& child : object.Children()) CollectIds(*child, ids);
}

// The ids of the objects of the forms folder: the forms and what they hold.
std::unordered_set<int> FormObjectIds(const project& p) {
    std::unordered_set<int> ids;
    CollectIds(*p.FormsFolder(), ids);
    return ids;
}

// The first object of the forms folder, a form before what it holds, that was not there before.
// A menu takes a new id whenever its form is read again, so menus never count as brought back.
int FirstBroughtBack(const ui::Defined& object, const std::unordered_set<int>& before) {
    if (!dynamic_cast<const ui::Menu*>(&object) && CDevStudio::HasObjectId(&object) && !before.contains(object.Id()))
        return object.Id();
    for (const auto& child : object.Children())
        if (const int id = FirstBroughtBack(*child, before)) return id;
    return 0;
}

// The place of the object; a menu's place moved by shift (-1 for the menu after one that
// the step takes away, which moves up into its place).
std::optional<ObjectPlace> PlaceOf(const ui::Defined& object, long shift) {
    if (dynamic_cast<const ui::Menu*>(&object)) {
        const ui::Defined* bar = object.Parent();
        if (!dynamic_cast<const ui::MenuBar*>(bar) || !CDevStudio::HasObjectId(bar)) return std::nullopt;
        return ObjectPlace{bar->Id(), ui::PositionOf(object) + shift};
    }
    if (!CDevStudio::HasObjectId(&object)) return std::nullopt;
    return ObjectPlace{object.Id(), -1, dynamic_cast<const ui::MenuItem*>(&object) != nullptr};
}

// The object the place finds now, 0 when none. An object found by id is no menu, and a menu
// item must still be a menu item: the id of one taken away may have gone to a menu read anew.
int Resolve(const ObjectPlace& where) {
    ui::Defined* object = ide::GetObject(where.id);
    if (!object) return 0;
    if (where.menuIndex >= 0) {
        if (!dynamic_cast<const ui::MenuBar*>(object)) return 0;
        const auto& menus = std::as_const(*object).Children();
        if (where.menuIndex >= static_cast<long>(menus.size())) return 0;
        const ui::Defined& menu = *menus[static_cast<std::size_t>(where.menuIndex)];
        return dynamic_cast<const ui::Menu*>(&menu) && CDevStudio::HasObjectId(&menu) ? menu.Id() : 0;
    }
    if (dynamic_cast<const ui::Menu*>(object)) return 0;
    if (where.item && !dynamic_cast<const ui::MenuItem*>(object)) return 0;
    return where.id;
}

// The object followed, when it is a menu or a menu item, by those that stand for it when the
// step takes it away, as a deletion goes on to them: the next item or menu, else the one
// before, else the menu or menu bar that held it. With withParent, a control or menu bar is
// followed by its form.
std::vector<ObjectPlace> StandIns(int id, bool withParent) {
    std::vector<ObjectPlace> found;
    const ui::Defined* object = ide::GetObject(id);
    if (!object) {
        if (id != 0) found.push_back(ObjectPlace{id});
        return found;
    }
    auto add = [&found](const ui::Defined* candidate, long shift) {
        if (!candidate) return;
        if (const auto where = PlaceOf(*candidate, shift)) found.push_back(*where);
    };
    add(object, 0);
    const bool isMenuPart = dynamic_cast<const ui::MenuItem*>(object) || dynamic_cast<const ui::Menu*>(object);
    const ui::Defined* parent = object->Parent();
    if (!isMenuPart) {
        if (withParent && !dynamic_cast<const PALM::Form*>(object) && dynamic_cast<const PALM::Form*>(parent)) add(parent, 0);
        return found;
    }
    const long at = ui::PositionOf(*object);
    if (parent && at >= 0) {
        const auto& siblings = parent->Children();
        if (at + 1 < static_cast<long>(siblings.size())) add(siblings[static_cast<std::size_t>(at + 1)].get(), -1);
        if (at > 0) add(siblings[static_cast<std::size_t>(at - 1)].get(), 0);
        add(parent, 0);
    }
    return found;
}

// What the bars showed before a step, for choosing what they show after it.
struct ShownBefore {
    // Where the object the step changes is after it; none when the step takes it away.
    std::optional<ObjectPlace> changed;
    // The object the step changes, when it is there before the step, and what stands for it
    // when the step takes it away.
    std::vector<ObjectPlace> changedOrStandIns;
    // The form the step changes, when it is one.
    int changedForm = 0;
    int inspected = 0;
    // The inspected object and what stands for it when the step takes it away.
    std::vector<ObjectPlace> inspectedOrStandIns;
    int designerForm = 0;
    // The ids of the objects of the forms folder, and of its forms in their order.
    std::unordered_set<int> formObjects;
    std::vector<int> forms;
};

ShownBefore TakeShownBefore(const project& current, const std::optional<StepChange>& change) {
    ShownBefore shown;
    if (change) {
        shown.changed = change->to;
        if (change->from)
            if (const int before = Resolve(*change->from)) {
                shown.changedOrStandIns = StandIns(before, true);
                if (dynamic_cast<const PALM::Form*>(ide::GetObject(before))) shown.changedForm = before;
            }
    }
    shown.inspected = ide::PropertyView::Selected();
    shown.inspectedOrStandIns = StandIns(shown.inspected, false);
    if (const auto* designer = ide::bars::FormDesigner()) shown.designerForm = designer->ShownFormId();
    shown.formObjects = FormObjectIds(current);
    for (const auto& child : std::as_const(*current.FormsFolder()).Children())
        if (dynamic_cast<const PALM::Form*>(child.get()) && CDevStudio::HasObjectId(child.get())) shown.forms.push_back(child->Id());
    return shown;
}

bool IsForm(int id) { return dynamic_cast<const PALM::Form*>(ide::GetObject(id)) != nullptr; }

// The form that stands for a form the step took away, as a deletion goes on to a neighbour:
// the next of the forms before the step that is still there, else the nearest earlier one.
int NeighbourForm(int gone, const std::vector<int>& forms) {
    const auto at = std::find(forms.begin(), forms.end(), gone);
    if (at == forms.end()) return 0;
    if (const auto next = std::find_if(at + 1, forms.end(), IsForm); next != forms.end()) return *next;
    const auto earlier = std::find_if(std::make_reverse_iterator(at), forms.rend(), IsForm);
    return earlier != forms.rend() ? *earlier : 0;
}

// The first of the places that finds an object now; 0 when none does.
int FirstFound(const std::vector<ObjectPlace>& places) {
    for (const ObjectPlace& where : places)
        if (const int id = Resolve(where)) return id;
    return 0;
}

// Every bar shows the rebuilt project, and every bar the same selected object: the object the
// step changed, whatever was selected since (undoing a move shows the control moved back,
// redoing an add the object added); else the first that the step brought back (undoing a
// deletion or redoing a paste shows what came back); else, for an object the step took away,
// what a deletion would go on to (undoing an added menu item shows the item next to it, an
// added control its form, an added form the form next to it); else the object the inspector
// showed, while it exists, or what stands for it; else the form the form designer showed, while
// it exists (undoing a paste shows the form the pasted object has left); else the form next to
// it. The designer that shows the selected object comes forward, so that the designer in front
// never shows something else than the trees and the inspector.
void ReloadBars(const ShownBefore& shown, const project& rebuilt) {
    if (auto* designer = ide::bars::FormDesigner()) designer->Reload();
    if (auto* designer = ide::bars::MenuDesigner()) designer->Reload();
    // The rebuilt files have no symbols until parsed again, whether or not a tree shows them.
    ide::TagProjectFiles();
    if (auto* tree = ide::bars::ResourceTree()) tree->Rebuild();
    if (auto* tree = ide::bars::SourceTree()) tree->Rebuild();
    if (auto* inspector = ide::bars::Inspector()) inspector->UpdateRows();
    int select = shown.changed ? Resolve(*shown.changed) : 0;
    if (select == 0) select = FirstBroughtBack(*rebuilt.FormsFolder(), shown.formObjects);
    if (select == 0) select = FirstFound(shown.changedOrStandIns);
    if (select == 0) select = NeighbourForm(shown.changedForm, shown.forms);
    if (select == 0) select = FirstFound(shown.inspectedOrStandIns);
    if (select == 0 && IsForm(shown.designerForm)) select = shown.designerForm;
    if (select == 0) select = NeighbourForm(shown.designerForm, shown.forms);
    if (select == 0) return;
    ide::NotifyObjectSelected(select, ide::kProjectService);
    ide::ShowDesignerOf(select);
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

bool CDevStudio::RestoreState(const UndoState& state, const UndoState& from) {
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !state.record) {
        GetLog().Write("CDevStudio::RestoreState without a project");
        return false;
    }
    std::optional<StepChange> change;
    if (from.record) change = FirstChangedObject(*from.record, *state.record);
    const ShownBefore shown = TakeShownBefore(*current, change);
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
    ReloadBars(shown, *restored);
    return true;
}
