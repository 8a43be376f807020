/*
 * Draws a pin picture pixel by pixel and paints it as an extra button in a tab row, leaving the
 * other buttons to the default art.
 */
#include "kovra/workbench/frame/pin_button.h"

#include <utility>

#include <wx/image.h>
#include <wx/settings.h>

namespace workbench {

wxBitmap PinBitmap(bool upright) {
    constexpr int kSize = 16;
    wxImage image(kSize, kSize);
    image.InitAlpha();
    // Starts fully transparent, so only the pixels set by dot show.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) image.SetAlpha(x, y, 0);
    const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    auto dot = [&](int x, int y) {
        if (!upright) {  // lying, its point to the left
            // The upright needle's tip at (7, 14) swaps to (14, 7) and mirrors to (1, 7), near the
            // left edge.
            std::swap(x, y);
            x = kSize - 1 - x;
        }
        image.SetRGB(x, y, ink.Red(), ink.Green(), ink.Blue());
        image.SetAlpha(x, y, 255);
    };
    // The head: an outlined body with a thicker side, a collar, then the needle.
    for (int y = 1; y <= 7; ++y) {
        dot(5, y);
        dot(9, y);
        dot(10, y);
    }
    for (int x = 5; x <= 10; ++x) dot(x, 1);
    for (int x = 3; x <= 12; ++x) dot(x, 8);
    for (int y = 9; y <= 14; ++y) dot(7, y);
    return wxBitmap(image);
}

void BarTabArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxRect& inRect, int bitmapId, int buttonState,
                           int orientation, wxRect* outRect) {
    if (bitmapId != kPinButtonId) {
        wxAuiDefaultTabArt::DrawButton(dc, wnd, inRect, bitmapId, buttonState, orientation, outRect);
        return;
    }
    // A hidden button leaves outRect as the caller set it.
    if (buttonState & wxAUI_BUTTON_STATE_HIDDEN) return;
    static const wxBitmap pin = PinBitmap(true);
    const int size = pin.GetWidth();
    // At the right end of the row, centred across it, as the other buttons are.
    wxRect rect(inRect.x + inRect.width - size - 4, inRect.y + (inRect.height - size) / 2, size + 4, size);
    // In a row 200 wide and 24 high at the origin, rect starts at (180, 4); the highlight then
    // covers 18 x 18 from (180, 3), one pixel beyond the picture on each side.
    if (buttonState & (wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED)) {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawRectangle(rect.x, rect.y - 1, size + 2, size + 2);
    }
    dc.DrawBitmap(pin, rect.x + 1, rect.y, true);
    *outRect = rect;
}

}  // namespace workbench
