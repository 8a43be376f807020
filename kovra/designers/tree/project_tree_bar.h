// A docking bar's content that shows one project tree: the resource tree (kind 0) or the file
// tree (kind 1). It relays the change notifications to the tree by object id.
#pragma once

#include <memory>

#include <wx/panel.h>

#include "kovra/designers/tree/kovra_tree_ctrl.h"
#include "kovra/project/services/bar_interfaces.h"

class wxImageList;

namespace designers {

class CProjectTreeBar : public wxPanel, public ide::ProjectTreeBar {
public:
    CProjectTreeBar(wxWindow* parent, int barKind);
    ~CProjectTreeBar() override;

    int GetBarKind() const override { return tree_->BarKind(); }
    CKovraTreeCtrl& Tree() const { return *tree_; }

    // Fills the tree with this bar's root object and expands it.
    virtual bool ShowRoot() = 0;

    // ide::ProjectTreeBar.
    void UpdateParentBranch(int id) override;
    void UpdateNodeText(int id) override { tree_->UpdateNodeText(id); }
    void RefreshNode(int id) override;
    void SelectNode(int id) override;
    void DeleteNode(int id) override { tree_->DeleteNode(id); }
    void Retag(const std::string& path) override { tree_->Retag(path); }
    void RemoveProject() override;
    bool IsNameUsed(const std::string& name, int id) const override;
    void FocusTreeControl() override { tree_->SetFocus(); }

    void UpdateBranch(int id) { tree_->UpdateBranch(id); }
    int GetSelectedObjectId() const { return tree_->GetSelectedObjectId(); }

protected:
    // Shows the tree with the root object of that id.
    bool ShowRootObject(int id);

private:
    std::unique_ptr<wxImageList> images_;
    CKovraTreeCtrl* tree_;  // owned by the panel
};

}  // namespace designers
