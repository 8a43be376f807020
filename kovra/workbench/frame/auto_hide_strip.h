// The strip at one side of the frame that holds the tabs of the bars auto-hidden there. The
// frame docks it as a thin pane outside the bar groups; the mouse resting on a tab or a click
// on it is told to the bar host.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <wx/window.h>

#include "kovra/workbench/frame/strip_layout.h"

namespace workbench {

class AutoHideStrip : public wxWindow {
public:
    // onTab(bar, clicked): the mouse rests on the bar's tab, or clicked it.
    AutoHideStrip(wxWindow* parent, DockSide side, std::function<void(BarSlot, bool)> onTab);

    DockSide Side() const { return side_; }
    void SetTabs(const std::vector<std::vector<BarSlot>>& groups);
    bool HasTabs() const { return !tabs_.empty(); }
    // The tab drawn as the one slid out.
    void SetCurrent(std::optional<BarSlot> bar);
    // The tab of the bar, in this window's coordinates; an empty rectangle when it has none.
    wxRect TabRect(BarSlot bar) const;

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    DockSide side_;
    std::function<void(BarSlot, bool)> onTab_;
    std::vector<StripTab> tabs_;
    std::optional<BarSlot> current_;
};

}  // namespace workbench
