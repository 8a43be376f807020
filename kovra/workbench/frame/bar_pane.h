// The window of one docking bar: a panel that holds the bar's content, made by the content
// factory of its slot (an empty panel when none is registered). A content that implements
// ide::ControlBar is the bar the registry knows; otherwise the pane stands in for it with the
// bar's kind and the base behaviour, so every bar with a kind exists from the start.
#pragma once

#include <wx/panel.h>

#include "kovra/project/services/control_bar.h"
#include "kovra/workbench/frame/bar_content.h"

namespace workbench {

class BarPane : public wxPanel, public ide::ControlBar {
public:
    BarPane(wxWindow* parent, BarSlot slot);

    BarSlot Slot() const { return slot_; }
    wxWindow* Content() const { return content_; }
    // The bar the registry knows: the content when it is one, else this pane; null for the
    // toolbox, which has no kind.
    ide::ControlBar* Bar();

    int GetBarKind() const override;

private:
    BarSlot slot_;
    wxWindow* content_ = nullptr;
    bool laidOut_ = true;  // false while a size it got out of sight waits to be laid out
};

// The bar pane that holds the window (the window itself or one of its ancestors); null when
// the window lies in no bar.
BarPane* BarPaneOf(wxWindow* window);

}  // namespace workbench
