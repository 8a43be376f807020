/*
 * Draws the tabs of one side's auto-hidden bars and reports the mouse on them through onTab_,
 * leaving it to the caller to slide a bar out. SetTabs measures the titles and has LayOutStrip
 * turn them into rectangles; painting, hit testing and TabRect all read that one result, so they
 * agree on where a tab lies. SetCurrent changes only the highlight.
 */
#include "kovra/workbench/frame/auto_hide_strip.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace workbench {

AutoHideStrip::AutoHideStrip(wxWindow* parent, DockSide side, std::function<void(BarSlot, bool)> onTab)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kStripThickness, kStripThickness), wxFULL_REPAINT_ON_RESIZE),
      side_(side),
      onTab_(std::move(onTab)) {
    // wxAutoBufferedPaintDC needs this style; OnPaint then has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    static const char* const names[kDockSideCount] = {"strip.left", "strip.top", "strip.right", "strip.bottom"};
    SetName(names[static_cast<int>(side)]);
    Bind(wxEVT_PAINT, &AutoHideStrip::OnPaint, this);
    Bind(wxEVT_MOTION, &AutoHideStrip::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &AutoHideStrip::OnMouse, this);
}

void AutoHideStrip::SetTabs(const std::vector<std::vector<BarSlot>>& groups) {
    StripTitles titles;
    for (const auto& group : groups) {
        titles.emplace_back();
        // Measured in the window's own font, which OnPaint also selects, so the titles fit their
        // tabs.
        for (BarSlot bar : group) titles.back().emplace_back(bar, GetTextExtent(wxString::FromUTF8(BarTitle(bar))).x);
    }
    tabs_ = LayOutStrip(side_, titles);
    Refresh();
}

void AutoHideStrip::SetCurrent(std::optional<BarSlot> bar) {
    // The host passes the current bar to every strip each time it applies the slide; an unchanged
    // one costs no repaint.
    if (current_ == bar) return;
    current_ = bar;
    Refresh();
}

wxRect AutoHideStrip::TabRect(BarSlot bar) const {
    for (const StripTab& tab : tabs_)
        if (tab.bar == bar) return wxRect(tab.rect.x, tab.rect.y, tab.rect.width, tab.rect.height);
    return wxRect();
}

void AutoHideStrip::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE)));
    dc.Clear();
    dc.SetFont(GetFont());
    const wxColour border = wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour hot = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    const bool vertical = IsVertical(side_);
    for (const StripTab& tab : tabs_) {
        const wxRect rect(tab.rect.x, tab.rect.y, tab.rect.width, tab.rect.height);
        dc.SetPen(wxPen(border));
        dc.SetBrush(wxBrush(face));
        // Each tab is a box one pixel apart from the next, the slid-out one marked by a bar on
        // its edge toward the editors.
        dc.DrawRectangle(vertical ? rect.Deflate(0, 1) : rect.Deflate(1, 0));
        if (current_ == tab.bar) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(hot));
            switch (side_) {
            // GetRight() is the last column inside: for x 0 and width 24 it is 23, so the bar
            // covers columns 21 to 23.
            case DockSide::Left: dc.DrawRectangle(rect.GetRight() - 2, rect.y + 1, 3, rect.height - 2); break;
            case DockSide::Right: dc.DrawRectangle(rect.x, rect.y + 1, 3, rect.height - 2); break;
            case DockSide::Top: dc.DrawRectangle(rect.x + 1, rect.GetBottom() - 2, rect.width - 2, 3); break;
            case DockSide::Bottom: dc.DrawRectangle(rect.x + 1, rect.y, rect.width - 2, 3); break;
            }
        }
        const wxString title = wxString::FromUTF8(BarTitle(tab.bar));
        const wxSize extent = dc.GetTextExtent(title);
        // Text turned by 270 degrees extends left from its anchor, hence the sum: in a tab 24
        // wide, text 16 high starts at 20 and reaches back to 4, which centres it.
        if (vertical)  // read from top to bottom
            dc.DrawRotatedText(title, rect.x + (rect.width + extent.y) / 2, rect.y + kStripTabPadding, 270);
        else
            dc.DrawText(title, rect.x + kStripTabPadding, rect.y + (rect.height - extent.y) / 2);
    }
}

void AutoHideStrip::OnMouse(wxMouseEvent& event) {
    event.Skip();
    // Off the tabs nothing is reported, so the host must find out by itself that the mouse has
    // left. LeftDown() is true for the press alone; a move with the button held counts as resting.
    const auto bar = StripTabAt(tabs_, event.GetX(), event.GetY());
    if (bar && onTab_) onTab_(*bar, event.LeftDown());
}

}  // namespace workbench
