/*
 * Paints a dialog's heading by hand. The setters only store a value and request a repaint; the
 * paint handler lays everything out afresh from the stored values and the current client size.
 */
#include "kovra/workbench/controls/dialog_header_ctrl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "kovra/workbench/controls/paragraph.h"

namespace {

constexpr int kTextLeft = 50;
constexpr int kMargin = 5;

}  // namespace

// The bottom line and the text's room depend on the whole size, so a resize must repaint
// everything, not just the newly exposed part.
CDialogHeaderCtrl::CDialogHeaderCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, const std::string& title,
                                     const std::string& description, const wxBitmap& icon)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE),
      title_(title),
      description_(description),
      icon_(icon) {
    // wxAutoBufferedPaintDC requires this style, and the paint handler therefore has to fill the
    // whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CDialogHeaderCtrl::OnPaint, this);
}

void CDialogHeaderCtrl::SetTitle(const std::string& title) {
    title_ = title;
    Refresh();
}

void CDialogHeaderCtrl::SetDescription(const std::string& description) {
    description_ = description;
    Refresh();
}

void CDialogHeaderCtrl::SetIcon(const wxBitmap& icon) {
    icon_ = icon;
    Refresh();
}

void CDialogHeaderCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    // Only the bottom edge of the sunken frame stays visible.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);

    // Drawn unscaled; the text column stays put without an icon, and one wider than 45 pixels
    // reaches into it.
    if (icon_.IsOk()) dc.DrawBitmap(icon_, kMargin, kMargin, true);

    wxFont bold(wxFontInfo(9).Bold());
    wxFont normal(wxFontInfo(9));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetFont(bold);
    dc.DrawText(wxString::FromUTF8(title_), kTextLeft + 2, kMargin);

    dc.SetFont(normal);
    const int titleHeight = dc.GetCharHeight();
    // At least 11 pixels below the title's top: a character height of 15 gives 20, one of 9 gives
    // 16.
    const int originY = kMargin + std::max(11, titleHeight);
    CParagraph paragraph(description_, kTextLeft, originY, size.x - kTextLeft - 1, size.y - kMargin);
    paragraph.Draw(dc);
}
