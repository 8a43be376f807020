// A notebook whose rows of tabs keep their look once looked up. The notebook makes a row for each
// of its groups itself, so no class of ours can stand for it; and a row makes a DC on itself for
// each paint and each page it brings into view, each asking the toolkit its font and colours.
#pragma once

#include <wx/aui/auibook.h>

#include "kovra/workbench/controls/class_look.h"

namespace workbench {

template <class Notebook>
class TabRowsKeepLook : public Notebook {
public:
    using Notebook::Notebook;

protected:
    // Asked each time the notebook gets or loses a page, after it made the row for a first page
    // and before the row brings the page into view.
    bool UpdateTabCtrlHeight() override {
        for (wxWindow* child : this->GetChildren())
            if (auto* tabs = wxDynamicCast(child, wxAuiTabCtrl)) controls::KeepLookOnce(*tabs);
        return Notebook::UpdateTabCtrlHeight();
    }
};

}  // namespace workbench
