// A docking bar's content that shows one project tree: the resource tree (kind 0) or the file
// tree (kind 1). It relays the change notifications to the tree by object id. The tree control
// is made when the bar is first shown or something needs it: until then the bar keeps only
// whether the project is shown and which object is selected, as the tree is filled from the
// project when it is made.
#pragma once

#include <memory>

#include <wx/panel.h>

#include "kovra/designers/tree/kovra_tree_ctrl.h"
#include "kovra/project/services/bar_interfaces.h"
#include "kovra/workbench/frame/bar_content.h"

class wxImageList;

namespace designers {

class CProjectTreeBar : public wxPanel, public ide::ProjectTreeBar, public workbench::MadeWhenShown {
public:
    CProjectTreeBar(wxWindow* parent, int barKind);
    ~CProjectTreeBar() override;

    int GetBarKind() const override { return barKind_; }
    // The tree control, made (and filled) when it is not yet.
    CKovraTreeCtrl& Tree() const;
    bool HasTree() const { return tree_ != nullptr; }
    void MakeShownWindows() override;

    // Fills the tree with this bar's root object and expands it; false when there is none.
    bool ShowRoot();

    // ide::ProjectTreeBar.
    void UpdateParentBranch(int id) override;
    void UpdateNodeText(int id) override;
    void RefreshNode(int id) override;
    void SelectNode(int id) override;
    void DeleteNode(int id) override;
    void Retag(const std::string& path) override;
    void RemoveProject() override;
    bool IsNameUsed(const std::string& name, int id) const override;
    void FocusTreeControl() override { Tree().SetFocus(); }

protected:
    // The object at the root of this bar's tree in the current project; null when none is.
    virtual const ui::Defined* RootObject() const = 0;

private:
    // Whether the object lies in this bar's tree: the root object or below it.
    bool InTree(int id) const;

    const int barKind_;
    // The project's root shown, and the object selected, while the tree is not made.
    bool rootShown_ = false;
    int selected_ = 0;
    std::unique_ptr<wxImageList> images_;
    CKovraTreeCtrl* tree_ = nullptr;  // owned by the panel
};

}  // namespace designers
