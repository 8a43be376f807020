// The Source bar: the file tree rooted in the project-file node, whose source and gadget files
// show the symbols parsed from them.
#pragma once

#include "kovra/designers/tree/project_tree_bar.h"

namespace designers {

class CProjectSourceBar : public CProjectTreeBar {
public:
    explicit CProjectSourceBar(wxWindow* parent);

    bool ShowRoot() override;
    void ShowProjectTree() override;
    void Rebuild() override;

private:
    // Each file of the folder is parsed again and its branch filled again.
    void RefreshFolder(ui::Defined* folder);
};

}  // namespace designers
