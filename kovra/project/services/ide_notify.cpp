/*
 * Spreads each model change to the bars found in the registry, passing ids so that a bar looks the
 * object up itself. A missing bar is skipped, and the notifications that take a sender also leave
 * out the bar of that kind. Adding ends in an undo checkpoint, while removing runs when the object
 * is still in the model. The remaining functions parse project files through the frame, fill or
 * clear the bars, and pick the designer for an object.
 */
#include "kovra/project/services/ide_notify.h"

#include "kovra/model/core/interfaces.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_services.h"

namespace ide {
namespace {

// Calls the operation on the bar unless it is missing or of the sender's kind.
template <class Bar, class Op>
void Unless(Bar* bar, int sender, int kind, Op&& op) {
    // The kind comes from the caller and is not read from the bar. With sender 4 the form designer
    // is passed over; sender 6, the project service, equals none of the kinds passed here, so
    // every registered bar is called.
    if (bar && sender != kind) op(*bar);
}

// The menu bar that the object belongs to (itself, or an ancestor); null when none.
const ui::Defined* FindOwningMenuBar(const ui::Defined* object) {
    // The walk starts at the object itself, so a menu bar counts as its own owner, and a null
    // object falls straight through to null.
    for (; object; object = object->Parent())
        if (dynamic_cast<const ui::MenuBar*>(object)) return object;
    return nullptr;
}

constexpr int kNoDesigner = -1;

// The bar kind of the designer that shows the object: the menu designer for a part of a menu
// bar, the form designer for another drawable object of a form; kNoDesigner for the rest.
int DesignerOf(ui::Defined* object) {
    // The cast of a null pointer is null, so an id that did not resolve ends as kNoDesigner
    // without a check of its own.
    auto* drawable = dynamic_cast<ui::IDrawable*>(object);
    if (!drawable) return kNoDesigner;
    // Tested before the owner form because menu bars sit on forms too: in the other order, a part
    // of a menu bar that reports its form would go to the form designer.
    if (FindOwningMenuBar(object)) return kMenuDesignerBar;
    return drawable->OwnerForm() ? kFormDesignerBar : kNoDesigner;
}

}  // namespace

void NotifyObjectAdded(int id) {
    if (!GetObject(id)) return;
    if (auto* tree = bars::SourceTree()) tree->UpdateParentBranch(id);
    if (auto* tree = bars::ResourceTree()) tree->UpdateParentBranch(id);
    if (auto* designer = bars::FormDesigner()) designer->AddObject(id);
    if (auto* designer = bars::MenuDesigner()) designer->AddObject(id);
    if (auto* inspector = bars::Inspector()) inspector->RefreshProperties(id);
    // Comes last, so the step is recorded after the bars have taken the object in.
    if (CDevStudio* studio = GetStudio()) studio->CheckPoint(id);
}

void NotifyObjectRenamed(int id) {
    if (auto* tree = bars::ResourceTree()) tree->UpdateNodeText(id);
    if (auto* designer = bars::FormDesigner()) designer->ShowObject(id);
    if (auto* designer = bars::MenuDesigner()) designer->ShowObject(id);
}

void NotifyObjectRefreshed(int id, int flag, int sender) {
    if (flag != 1 || !GetObject(id)) return;
    Unless(bars::ResourceTree(), sender, kResourceTreeBar, [id](ProjectTreeBar& b) { b.RefreshNode(id); });
    Unless(bars::Inspector(), sender, kInspectionBar, [](PropertiesViewBar& b) { b.UpdateRows(); });
    Unless(bars::SourceTree(), sender, kSourceTreeBar, [id](ProjectTreeBar& b) { b.RefreshNode(id); });
    Unless(bars::FormDesigner(), sender, kFormDesignerBar, [id](FormDesignerBar& b) { b.ShowObject(id); });
    Unless(bars::MenuDesigner(), sender, kMenuDesignerBar, [id](MenuDesignerBar& b) { b.ShowObject(id); });
}

void NotifyObjectSelected(int id, int sender) {
    ui::Defined* object = GetObject(id);
    if (!object) return;
    // Objects sent by the project service skip this, so a selection it makes itself, as after
    // generating an event handler, does not open a file again.
    if (sender != kProjectService) GetStudio()->OpenFileObject(object);
    Unless(bars::ResourceTree(), sender, kResourceTreeBar, [id](ProjectTreeBar& b) { b.SelectNode(id); });
    Unless(bars::Inspector(), sender, kInspectionBar, [id](PropertiesViewBar& b) { b.SetObject(id); });
    Unless(bars::SourceTree(), sender, kSourceTreeBar, [id](ProjectTreeBar& b) { b.SelectNode(id); });
    Unless(bars::FormDesigner(), sender, kFormDesignerBar, [id](FormDesignerBar& b) { b.ShowObject(id); });
    Unless(bars::MenuDesigner(), sender, kMenuDesignerBar, [id](MenuDesignerBar& b) { b.ShowObject(id); });
}

void NotifyObjectRemoved(int id, int menuFlag) {
    // Runs first and changes the model, so a caller must not keep object pointers across this
    // notification; the dispatcher's Delete looks its object up again afterwards.
    if (CDevStudio* studio = GetStudio()) studio->RemoveFormSourceFile(id);
    if (auto* designer = bars::FormDesigner()) {
        // When the form on show is itself the object removed, all trackers go; otherwise only the
        // one for this id.
        if (designer->ShownFormId() == id)
            designer->RemoveAllTrackers();
        else
            designer->RemoveTracker(id);
    }
    if (auto* designer = bars::MenuDesigner()) designer->ObjectRemoved(id, menuFlag);
    if (auto* inspector = bars::Inspector()) inspector->ObjectRemoved(id);
    if (auto* tree = bars::ResourceTree()) tree->DeleteNode(id);
    if (auto* tree = bars::SourceTree()) tree->DeleteNode(id);
}

void NotifySourceChanged(std::string path) {
    if (auto* inspector = bars::Inspector()) inspector->OnSourceFileChanged(path);
    // The parse is complete when this returns, so the Retag below works after it. A path without a
    // source file node skips only the parse.
    if (const ui::Defined* file = SourceView::FindSourceFile(path)) PostTagFile(file->Id());
    if (auto* tree = bars::SourceTree()) tree->Retag(path);
}

void SyncTrackers() {
    if (auto* designer = bars::FormDesigner()) designer->SyncRects();
}

void TagProjectFiles() {
    CDevStudio* studio = GetStudio();
    // The operand of decltype is not evaluated, so a null studio is not dereferenced; it yields an
    // empty value, and the next check covers both no studio and no project.
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    if (!current) return;
    // Ids are gathered before any parsing, so no loop over a folder's children is running while
    // the frame is called.
    std::vector<int> ids;
    for (const ui::Defined* folder : {static_cast<const ui::Defined*>(current->SourceFilesFolder()),
                                      static_cast<const ui::Defined*>(current->GadgetFilesFolder())}) {
        if (!folder) continue;
        for (const auto& child : folder->Children())
            if (child->HasId()) ids.push_back(child->Id());
    }
    for (int id : ids) PostTagFile(id);
}

void ShowProjectTrees() {
    // The parse comes before the trees are filled, so the symbols are there when the trees read
    // the project.
    TagProjectFiles();
    if (auto* tree = bars::ResourceTree()) tree->ShowProjectTree();
    if (auto* tree = bars::SourceTree()) tree->ShowProjectTree();
}

void ClearBars() {
    if (auto* tree = bars::ResourceTree()) tree->RemoveProject();
    if (auto* tree = bars::SourceTree()) tree->RemoveProject();
    if (auto* inspector = bars::Inspector()) inspector->Clear();
    if (auto* designer = bars::FormDesigner()) designer->Clear();
    if (auto* designer = bars::MenuDesigner()) designer->Clear();
}

bool TakePendingEdits() {
    PropertiesViewBar* inspector = bars::Inspector();
    // Without an inspector no edit can be pending, which counts as success.
    return !inspector || inspector->TakePendingEdit();
}

void OpenObject(int id) {
    switch (DesignerOf(GetObject(id))) {
        case kMenuDesignerBar: Frame().RunCommand(kCmdActivateMenuDesigner); break;
        case kFormDesignerBar: Frame().RunCommand(kCmdActivateFormDesigner); break;
        default: break;
    }
}

void ShowDesignerOf(int id) {
    // kNoDesigner is -1, outside the bar kinds, and must not reach the frame.
    if (const int designer = DesignerOf(GetObject(id)); designer != kNoDesigner) Frame().ShowDesignerInFront(designer);
}

// Despite the name nothing is queued: the frame is called directly.
void PostTagFile(int id) { Frame().TagFile(id); }

void QuickParse(int id) { Frame().QuickParseFile(id); }

}  // namespace ide
