/*
 * Shows one bar's pane at a time under a caption it paints itself, and reports clicks on the pin
 * and requests for the menu through the two callbacks. Showing a bar makes its pane the current
 * one, which layout and painting then read; retracting clears it. The pin's rectangle is computed
 * in one place, so the drawn pin and the area that answers a click stay together as the width
 * changes.
 */
#include "kovra/workbench/frame/slide_out_panel.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "kovra/workbench/frame/bar_layout.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/pin_button.h"

namespace workbench {

SlideOutPanel::SlideOutPanel(wxWindow* parent, std::function<void()> onPin, std::function<void(const wxPoint&)> onMenu)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      onPin_(std::move(onPin)),
      onMenu_(std::move(onMenu)) {
    SetName("slideout");
    // The buffered paint DC used in OnPaint needs this style, and must be set up before the first
    // paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Hide();
    Bind(wxEVT_PAINT, &SlideOutPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &SlideOutPanel::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &SlideOutPanel::OnLeftDown, this);
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        if (onMenu_) onMenu_(ScreenToClient(event.GetPosition()));
    });
}

void SlideOutPanel::ShowBar(BarPane* pane, const wxRect& rect) {
    for (wxWindow* child : GetChildren())
        if (child != pane) child->Hide();
    // Set before the resize, whose size event may already call Arrange and must find the new pane.
    current_ = pane;
    SetSize(rect);
    // A rectangle equal to the last one brings no size event, so the new pane is placed here in
    // any case.
    Arrange();
    pane->Show();
    Show();
    // Above the docked windows it overlaps.
    Raise();
    Refresh();
}

void SlideOutPanel::Retract() {
    Hide();
    // A bar docked again from here has gone back to its group's tabs already, and shows there.
    if (current_ && current_->GetParent() == this) current_->Hide();
    current_ = nullptr;
}

wxRect SlideOutPanel::PinRect() const {
    const int size = 16;
    // In a window 200 pixels wide the pin lies at x 178, y 3 and is 18 by 16, which leaves 4
    // pixels to the right edge.
    return wxRect(GetClientSize().x - size - 6, (kCaptionHeight - size) / 2, size + 2, size);
}

void SlideOutPanel::Arrange() {
    if (!current_) return;
    const wxSize size = GetClientSize();
    // Leaves the painted border free at the left, right and bottom: a client area of 200 by 300
    // gives the pane 198 by 277 at (1, 22). The lower bound of 0 keeps a tiny window from passing
    // negative sizes, of which wx reads -1 as a default.
    current_->SetSize(1, kCaptionHeight, std::max(0, size.x - 2), std::max(0, size.y - kCaptionHeight - 1));
}

void SlideOutPanel::OnSize(wxSizeEvent& event) {
    event.Skip();
    Arrange();
}

void SlideOutPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE)));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION)));
    dc.DrawRectangle(1, 1, size.x - 2, kCaptionHeight - 1);
    if (current_) {
        dc.SetFont(GetFont().Bold());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_CAPTIONTEXT));
        const wxString title = wxString::FromUTF8(BarTitle(current_->Slot()));
        dc.DrawText(title, 6, (kCaptionHeight - dc.GetTextExtent(title).y) / 2);
    }
    // Made at the first paint and shared by later ones; the pin here is the lying one, as the bar
    // is auto-hidden.
    static const wxBitmap pin = PinBitmap(false);
    const wxRect pinRect = PinRect();
    dc.DrawBitmap(pin, pinRect.x + 1, pinRect.y, true);
}

void SlideOutPanel::OnLeftDown(wxMouseEvent& event) {
    if (PinRect().Contains(event.GetPosition()) && onPin_)
        onPin_();
    else
        event.Skip();
}

}  // namespace workbench
