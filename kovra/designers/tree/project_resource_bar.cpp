/*
 * Shows the current project's resources in a tree and carries out copy, cut and paste on the
 * selected item. The project is fetched anew in each method, so no pointer to it outlives a call.
 * Edits go to the model or the dispatcher first; after a paste into a folder, Rebuild makes the
 * tree follow. Cut and paste suspend undo around their changes and set one checkpoint at the end,
 * so each is a single undo step.
 */
#include "kovra/designers/tree/project_resource_bar.h"

#include "kovra/designers/tree/resource_clipboard.h"
#include "kovra/model/core/xml_form.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/support/log_file.h"

namespace designers {
CProjectResourceBar::CProjectResourceBar(wxWindow* parent) : CProjectTreeBar(parent, ide::kResourceTreeBar) {}

// Null when there is no studio or no open project. The decltype only names the type of an empty
// result; its operand is not evaluated, so a null studio is not dereferenced there.
const ui::Defined* CProjectResourceBar::RootObject() const {
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    return current ? &current->ResourceRoot() : nullptr;
}

void CProjectResourceBar::ShowProjectTree() {
    GetLog().Write("Receive Request Show Project Tree");
    ShowRoot();
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    if (!current || !current->FormsFolder()) return;
    const auto& forms = current->FormsFolder()->Children();
    // Only the first form is considered: if it has no id, nothing is announced and later forms are
    // not tried.
    if (forms.empty() || !forms.front()->HasId()) return;
    const int first = forms.front()->Id();
    ide::NotifyObjectSelected(first, ide::kResourceTreeBar);
    // The layout may come back with the other designer in front; the one in front shows what
    // every bar shows.
    ide::ShowDesignerOf(first);
}

void CProjectResourceBar::Rebuild() {
    // A tree not made yet is filled from the project when it is.
    if (!HasTree()) return;
    Tree().Hide();
    // The order matters: states are saved while the old items exist, the tree is filled, and the
    // states are restored last, once the form branches have their final items.
    Tree().SaveExpandState();
    ShowRoot();
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    if (current && current->FormsFolder()) {
        std::vector<int> forms;
        for (const auto& form : current->FormsFolder()->Children())
            if (form->HasId()) forms.push_back(form->Id());
        // Each call also selects its form quietly: with forms 3, 5 and 8 in the tree, the loop
        // ends on 8. Whoever needs another selection must make it after Rebuild, as Paste does.
        for (int id : forms) Tree().UpdateBranch(id);
    }
    Tree().RestoreExpandState();
    Tree().Show();
    Layout();
}

void CProjectResourceBar::Copy() {
    ui::Defined* object = Tree().ObjectOf(Tree().GetSelection());
    if (!object) return;
    CObjectClipboard::SetText(ClipboardTextOf({object}));
}

// The copy is taken before the deletion, while the object still exists, and the id is kept because
// the object is not to be read after the dispatch.
void CProjectResourceBar::Cut() {
    ui::Defined* object = Tree().ObjectOf(Tree().GetSelection());
    CDevStudio* studio = ide::GetStudio();
    if (!object || !studio || !object->HasId()) return;
    const int id = object->Id();
    studio->SuspendUndo();
    Copy();
    IdeDispatch(ide::kResourceTreeBar, kActionDeleteObject, id, 0, 0);
    studio->ResumeUndo();
    studio->CheckPoint(0);
}

// Two ways: controls into a form go through the form designer, resources into another object go
// straight into the model. A symbol item or no selection does nothing.
void CProjectResourceBar::Paste() {
    const wxTreeItemId item = Tree().GetSelection();
    if (!item.IsOk() || Tree().IsSymbolItem(item)) return;
    CDevStudio* studio = ide::GetStudio();
    ui::Defined* folder = Tree().ObjectOf(item);
    // Controls pasted on a form go in as the form designer pastes them, and every bar then shows
    // the pasted controls selected; the designer comes forward to show them.
    if (auto* form = dynamic_cast<PALM::Form*>(folder); form && form->HasId()) {
        const int formId = form->Id();
        if (auto* designer = ide::bars::FormDesigner()) designer->PasteInto(formId);
        ide::ShowDesignerOf(formId);
        return;
    }
    if (studio && folder && folder->HasId()) {
        const int folderId = folder->Id();
        std::unique_ptr<ui::Defined> container;
        try {
            container = ui::CreateFromXml(CObjectClipboard::GetText());
        } catch (const std::exception&) {
            // Text that is not valid XML for an object counts as an empty clipboard: no child is
            // added and no checkpoint set, though the tree is still rebuilt.
            container.reset();
        }
        if (container) {
            studio->SuspendUndo();
            auto pasted = TakePastableResources(*container, *folder);
            std::vector<int> ids;
            for (auto& object : pasted) {
                // The id is read before the move, which leaves the pointer empty.
                ids.push_back(object->Id());
                folder->AddChild(std::move(object), true);
            }
            // Every pasted object reaches the other bars; the undo step is one for all.
            for (int id : ids)
                if (ide::GetObject(id)) ide::NotifyObjectAdded(id);
            studio->ResumeUndo();
            studio->CheckPoint(0);
        }
        Rebuild();
        // The rebuilt tree keeps the item the other bars show.
        SelectNode(folderId);
        return;
    }
    Rebuild();
}

bool CProjectResourceBar::CanCopy() const {
    const auto* object = dynamic_cast<const ui::Interactable*>(Tree().ObjectOf(Tree().GetSelection()));
    return object && object->CanCopy();
}

// Tests only that something is selected and the clipboard text is not empty. Whether the text
// holds anything the target takes is found out in Paste.
bool CProjectResourceBar::CanPaste() const {
    if (!Tree().ObjectOf(Tree().GetSelection())) return false;
    return pasteAnswer_.Get([](const std::string& text) { return !text.empty(); });
}

}  // namespace designers
