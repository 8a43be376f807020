// The window in which an auto-hidden bar slides out over the editors: a caption with the bar's
// title and the pin that docks its group again, and the bar's pane below. The bar host places
// it at the side of the bar's strip, above the docked windows, and keeps the panes of
// auto-hidden bars in it while they are out of sight.
#pragma once

#include <functional>

#include <wx/panel.h>

namespace workbench {

class BarPane;

class SlideOutPanel : public wxPanel {
public:
    static constexpr int kCaptionHeight = 22;

    // onPin: the pin was clicked; onMenu: the caption's context menu was asked for, at a point
    // of this window.
    SlideOutPanel(wxWindow* parent, std::function<void()> onPin, std::function<void(const wxPoint&)> onMenu);

    // Shows the pane, and only it, in the rectangle of the parent.
    void ShowBar(BarPane* pane, const wxRect& rect);
    BarPane* Current() const { return current_; }
    // Back out of sight; the pane, when it is still a child, stays one, hidden.
    void Retract();
    // The pin on the caption, in this window's coordinates.
    wxRect PinRect() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void Arrange();

    std::function<void()> onPin_;
    std::function<void(const wxPoint&)> onMenu_;
    BarPane* current_ = nullptr;
};

}  // namespace workbench
