#include "kovra/workbench/frame/toolbar_pane_fit.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

namespace workbench {
namespace {

// The side whose orientation the bar has: a floating bar keeps that of the side it was last
// docked at, as wxAUI leaves it.
int LyingAs(const wxAuiPaneInfo& pane) {
    return pane.dock_direction == wxAUI_DOCK_LEFT || pane.dock_direction == wxAUI_DOCK_RIGHT ? wxAUI_DOCK_LEFT
                                                                                              : wxAUI_DOCK_TOP;
}

}  // namespace

void FitToolbarPane(wxAuiManager& manager, wxAuiToolBar& bar) {
    wxAuiPaneInfo& pane = manager.GetPane(&bar);
    if (!pane.IsOk() || !pane.IsToolbar()) return;
    // Realize measures the bar anew but leaves the size wx cached as its best one: whoever asks
    // for that later would get the bar as it was first measured.
    bar.InvalidateBestSize();
    // Realize measures both orientations; the hint is the whole bar lying as its side wants it.
    const wxSize size = bar.GetHintSize(LyingAs(pane));
    pane.BestSize(size);
    if (pane.IsFloating() && pane.frame) {
        // The window keeps its own borders around the bar. Its smallest size, the bar's when it
        // floated, must not hold a bar that shrank; GTK takes a new one only from a window that
        // can be resized, which a toolbar's is not.
        wxWindow& window = *pane.frame;
        const long style = window.GetWindowStyleFlag();
        window.SetWindowStyleFlag(style | wxRESIZE_BORDER);
        window.SetMinSize(bar.GetMinSize());
        window.SetWindowStyleFlag(style);
        pane.FloatingSize(window.GetSize() - window.GetClientSize() + size);
    } else {
        // A bar that floats later gets a window of its size then, not one measured now (and a
        // layout saved with it keeps none that could be stale at the next start).
        pane.FloatingSize(wxDefaultSize);
    }
}

void FitToolbarPanes(wxAuiManager& manager) {
    wxAuiPaneInfoArray& panes = manager.GetAllPanes();
    for (std::size_t i = 0; i < panes.GetCount(); ++i)
        if (auto* bar = wxDynamicCast(panes.Item(i).window, wxAuiToolBar); bar && panes.Item(i).IsToolbar())
            FitToolbarPane(manager, *bar);
}

}  // namespace workbench
