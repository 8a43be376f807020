// The Source bar: the file tree rooted in the project-file node, whose source and gadget files
// show the symbols parsed from them (the project services parse them, so that the symbols are
// there whenever the tree is first shown).
#pragma once

#include "kovra/designers/tree/project_tree_bar.h"

namespace designers {

class CProjectSourceBar : public CProjectTreeBar {
public:
    explicit CProjectSourceBar(wxWindow* parent);

    void ShowProjectTree() override;
    void Rebuild() override;

protected:
    const ui::Defined* RootObject() const override;

private:
    // The branch of each file of the folder is filled again.
    void RefreshFolder(ui::Defined* folder);
};

}  // namespace designers
