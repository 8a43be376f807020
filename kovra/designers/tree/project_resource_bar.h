// The Project bar: the resource tree rooted in the application node, with copy, cut and paste
// of string and bitmap resources.
#pragma once

#include "kovra/designers/tree/project_tree_bar.h"
#include "kovra/project/gui/object_clipboard.h"

namespace designers {

class CProjectResourceBar : public CProjectTreeBar {
public:
    explicit CProjectResourceBar(wxWindow* parent);

    void ShowProjectTree() override;
    void Rebuild() override;

    void Copy() override;
    void Cut() override;
    void Paste() override;
    bool CanCopy() const override;
    bool CanPaste() const override;

protected:
    const ui::Defined* RootObject() const override;

private:
    ClipboardAnswer pasteAnswer_;
};

}  // namespace designers
