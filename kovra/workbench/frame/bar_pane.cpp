#include "kovra/workbench/frame/bar_pane.h"

#include <wx/sizer.h>

#include "kovra/workbench/frame/bar_layout.h"

namespace workbench {

BarPane::BarPane(wxWindow* parent, BarSlot slot) : wxPanel(parent, wxID_ANY), slot_(slot) {
    SetName(wxString::FromUTF8(BarTitle(slot)));
    const BarContentFactory& factory = BarContentFactoryOf(slot);
    content_ = factory ? factory(this) : nullptr;
    if (!content_) content_ = new wxPanel(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content_, 1, wxEXPAND);
    SetSizer(sizer);
    // A group's notebook sizes every page it holds, the ones behind the tab in front too: a pane
    // out of sight leaves its content as it is and lays it out once it is shown.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (IsShown())
            event.Skip();
        else
            laidOut_ = false;
    });
    // However the pane comes to be seen (its group's tabs, a slide-out, a floating group), it is
    // shown first; its content's windows are made then.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown()) return;
        if (auto* content = dynamic_cast<MadeWhenShown*>(content_)) content->MakeShownWindows();
        if (!laidOut_) {
            laidOut_ = true;
            Layout();
        }
    });
}

ide::ControlBar* BarPane::Bar() {
    if (auto* bar = dynamic_cast<ide::ControlBar*>(content_)) return bar;
    return BarKindOf(slot_) >= 0 ? this : nullptr;
}

int BarPane::GetBarKind() const { return BarKindOf(slot_); }

BarPane* BarPaneOf(wxWindow* window) {
    for (; window; window = window->GetParent())
        if (auto* pane = dynamic_cast<BarPane*>(window)) return pane;
    return nullptr;
}

}  // namespace workbench
