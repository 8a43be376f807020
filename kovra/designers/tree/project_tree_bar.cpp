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

CProjectTreeBar::CProjectTreeBar(wxWindow* parent, int barKind) : wxPanel(parent, wxID_ANY), barKind_(barKind) {
    SetSizer(new wxBoxSizer(wxVERTICAL));
    // The bar itself offers no menu; the tree's items have theirs.
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

CProjectTreeBar::~CProjectTreeBar() {
    if (!tree_) return;
    tree_->SetImageList(nullptr);
    tree_->DeleteAllNodes();
}

CKovraTreeCtrl& CProjectTreeBar::Tree() const {
    // Making the windows changes nothing a caller can tell apart: the tree shows what the bar
    // was told.
    const_cast<CProjectTreeBar*>(this)->MakeShownWindows();
    return *tree_;
}

void CProjectTreeBar::MakeShownWindows() {
    if (tree_) return;
    images_.reset(MakeTreeImages());
    tree_ = new CKovraTreeCtrl(this, kTreeWindowId, barKind_);
    tree_->SetImageList(images_.get());
    GetSizer()->Add(tree_, 1, wxEXPAND);
    Layout();
    if (!rootShown_) return;
    ShowRoot();
    if (selected_ != 0) tree_->SelectNode(selected_);
}

bool CProjectTreeBar::ShowRoot() {
    const ui::Defined* root = RootObject();
    if (!root) return false;
    // A tree not made yet shows the root when it is made.
    rootShown_ = true;
    if (!tree_) return true;
    tree_->ShowTree(root->Id(), true);
    tree_->ExpandToDepth(tree_->GetRootItem(), true, 0);
    return true;
}

bool CProjectTreeBar::InTree(int id) const {
    const ui::Defined* root = RootObject();
    for (const ui::Defined* object = ide::GetObject(id); root && object; object = object->Parent())
        if (object == root) return true;
    return false;
}

// Until the tree is made, a change needs nothing: the tree is filled from the project then.
void CProjectTreeBar::UpdateParentBranch(int id) {
    const ui::Defined* object = ide::GetObject(id);
    if (!object || !tree_) return;
    const ui::Defined* parent = object->Parent() ? object->Parent() : object;
    if (!parent->HasId() || !tree_->UpdateBranch(parent->Id())) return;
    // The new object is the one the designers and the inspector show now: the tree highlights
    // it too, rather than the parent its branch was refilled from.
    const wxTreeItemId added = tree_->FindNode(id);
    if (!added.IsOk()) return;
    tree_->SelectNode(id);
    tree_->EnsureVisible(added);
}

void CProjectTreeBar::UpdateNodeText(int id) {
    if (tree_) tree_->UpdateNodeText(id);
}

void CProjectTreeBar::RefreshNode(int id) {
    if (!tree_) return;
    const ui::Defined* object = ide::GetObject(id);
    tree_->Freeze();
    tree_->SaveExpandState();
    const int selected = tree_->GetSelectedObjectId();
    // The branch is filled again also when the object has no children left: the items of
    // those it had (a menu item moved to another menu) go with them.
    if (object) tree_->UpdateBranch(id);
    tree_->SelectNode(selected);
    tree_->RestoreExpandState();
    tree_->Thaw();
}

void CProjectTreeBar::SelectNode(int id) {
    if (!tree_)
        selected_ = id;
    else if (id != tree_->GetSelectedObjectId())
        tree_->SelectNode(id);
}

void CProjectTreeBar::DeleteNode(int id) {
    // The tree selects and announces the neighbour of a deleted node, so a node of this tree is
    // deleted from the made tree.
    if (!tree_ && !(rootShown_ && InTree(id))) return;
    Tree().DeleteNode(id);
}

void CProjectTreeBar::Retag(const std::string& path) {
    if (tree_) tree_->Retag(path);
}

void CProjectTreeBar::RemoveProject() {
    GetLog().Write("Receive Remove Project");
    rootShown_ = false;
    selected_ = 0;
    if (!tree_) return;
    tree_->DeleteAllNodes();
    tree_->ForgetExpandState();
}

bool CProjectTreeBar::IsNameUsed(const std::string& name, int id) const {
    bool used = false;
    CKovraTreeCtrl& tree = Tree();
    tree.Walk([&](const wxTreeItemId& item) {
        const ui::Defined* object = tree.ObjectOf(item);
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
