/*
 * Supplies the root of the file tree from the current project and keeps its file branches up to
 * date. Rebuild shows the root again, then hands the gadget and source folders to RefreshFolder,
 * which finds each file's item by object id and refills or inserts it.
 */
#include "kovra/designers/tree/project_source_bar.h"

#include "kovra/model/nodes/app_file.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/support/log_file.h"

namespace designers {
namespace {

std::vector<int> ChildIds(const ui::Defined* folder) {
    std::vector<int> ids;
    if (!folder) return ids;
    for (const auto& child : folder->Children())
        if (child->HasId()) ids.push_back(child->Id());
    return ids;
}

}  // namespace

CProjectSourceBar::CProjectSourceBar(wxWindow* parent) : CProjectTreeBar(parent, ide::kSourceTreeBar) {}

const ui::Defined* CProjectSourceBar::RootObject() const {
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    return current ? &current->FileRoot() : nullptr;
}

void CProjectSourceBar::ShowProjectTree() {
    GetLog().Write("Receive Request Show Project Tree");
    ShowRoot();
}

void CProjectSourceBar::RefreshFolder(ui::Defined* folder) {
    if (!folder || !folder->HasId()) return;
    CDevStudio* studio = ide::GetStudio();
    // The ids are gathered first and each is looked up again, so the loop holds no iterator into
    // the folder's children while the tree changes, and an id the studio does not know is skipped.
    for (int id : ChildIds(folder)) {
        ui::Defined* file = studio->GetPtr(id);
        if (!file) continue;
        const wxTreeItemId item = Tree().FindNode(id);
        if (item.IsOk())
            Tree().RefillBranch(item, file);
        else
            Tree().InsertNode(file, Tree().FindNode(folder->Id()));
    }
}

void CProjectSourceBar::Rebuild() {
    // A tree not made yet is filled from the project when it is.
    if (!HasTree()) return;
    Tree().Hide();
    // ShowRoot fills the tree anew and expands it from the root, so the user's open branches are
    // saved before it and restored once the files are in.
    Tree().SaveExpandState();
    ShowRoot();
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    if (current) {
        RefreshFolder(current->GadgetFilesFolder());
        RefreshFolder(current->SourceFilesFolder());
    }
    Tree().RestoreExpandState();
    Tree().Show();
    Layout();
}

}  // namespace designers
