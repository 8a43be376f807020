#include "kovra/designers/tree/project_tree_bar.h"

#include <wx/imaglist.h>
#include <wx/sizer.h>

#include "kovra/designers/tree/tree_images.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/support/log_file.h"

namespace designers {
namespace {

constexpr int kTreeWindowId = 2;

}  // namespace

CProjectTreeBar::CProjectTreeBar(wxWindow* parent, int barKind)
    : wxPanel(parent, wxID_ANY), images_(MakeTreeImages()), tree_(new CKovraTreeCtrl(this, kTreeWindowId, barKind)) {
    tree_->SetImageList(images_.get());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tree_, 1, wxEXPAND);
    SetSizer(sizer);
    // The bar itself offers no menu; the tree's items have theirs.
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

CProjectTreeBar::~CProjectTreeBar() {
    tree_->SetImageList(nullptr);
    tree_->DeleteAllNodes();
}

bool CProjectTreeBar::ShowRootObject(int id) {
    tree_->ShowTree(id, true);
    tree_->ExpandToDepth(tree_->GetRootItem(), true, 0);
    return true;
}

void CProjectTreeBar::UpdateParentBranch(int id) {
    ui::Defined* object = ide::GetObject(id);
    if (!object) return;
    const ui::Defined* parent = object->Parent() ? object->Parent() : object;
    if (parent->HasId()) tree_->UpdateBranch(parent->Id());
}

void CProjectTreeBar::RefreshNode(int id) {
    ui::Defined* object = ide::GetObject(id);
    tree_->Freeze();
    tree_->SaveExpandState();
    const int selected = tree_->GetSelectedObjectId();
    if (object) {
        if (!object->Children().empty())
            tree_->UpdateBranch(id);
        else
            tree_->UpdateNode(id);
    }
    tree_->SelectNode(selected);
    tree_->RestoreExpandState();
    tree_->Thaw();
}

void CProjectTreeBar::SelectNode(int id) {
    if (id != tree_->GetSelectedObjectId()) tree_->SelectNode(id);
}

void CProjectTreeBar::RemoveProject() {
    GetLog().Write("Receive Remove Project");
    tree_->DeleteAllNodes();
}

bool CProjectTreeBar::IsNameUsed(const std::string& name, int id) const {
    bool used = false;
    tree_->Walk([&](const wxTreeItemId& item) {
        const ui::Defined* object = tree_->ObjectOf(item);
        if (!object || (object->HasId() && object->Id() == id)) return true;
        if (object->HasProp(ui::kPropName) && object->Name() == name) {
            used = true;
            return false;
        }
        return true;
    });
    return used;
}

}  // namespace designers
