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

bool CProjectSourceBar::ShowRoot() {
    CDevStudio* studio = ide::GetStudio();
    if (!studio) return false;
    const auto current = studio->GetCurrentProject();
    if (!current) return false;
    return ShowRootObject(current->FileRoot().Id());
}

void CProjectSourceBar::ShowProjectTree() {
    GetLog().Write("Receive Request Show Project Tree");
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    if (current) {
        for (int id : ChildIds(current->SourceFilesFolder())) ide::PostTagFile(id);
        for (int id : ChildIds(current->GadgetFilesFolder())) ide::PostTagFile(id);
    }
    ShowRoot();
}

void CProjectSourceBar::RefreshFolder(ui::Defined* folder) {
    if (!folder || !folder->HasId()) return;
    CDevStudio* studio = ide::GetStudio();
    for (int id : ChildIds(folder)) {
        ide::PostTagFile(id);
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
    Tree().Hide();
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
