/*
 * Draws the small completion images from a table of colour, mark and shape, and registers them
 * with an editor control. The bitmaps are drawn on the first registration and shared by later
 * ones. An image's place in the table is the number it is registered under, so reordering the
 * table changes which picture a number shows.
 */
#include "kovra/workbench/editor/symbol_images.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/stc/stc.h>

#include <vector>

namespace workbench {

namespace {

struct ImageLook {
    unsigned long colour;  // 0xRRGGBB
    const char* mark;
    bool diamond;
};

// In the order of the library's image indices.
constexpr ImageLook kLooks[kSymbolImageCount] = {
    {0xC00000, "G", true},  {0x008080, "L", true},  {0x808000, "P", true}, {0x008000, "M", true},
    {0x000000, "{}", false}, {0x404040, "{}", false}, {0x808080, "F", true}, {0x0000C0, "O", true},
    {0xC00000, "cn", false}, {0x000000, "F", false}, {0x808080, "R", true}, {0x800000, "S", true},
    {0x008080, "I", true},
};

}  // namespace

wxBitmap DrawSymbolImage(unsigned long colour, const char* mark, bool diamond) {
    wxBitmap bitmap(16, 15, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Takes the colour apart byte by byte: 0x0000C0 gives red 0, green 0 and blue 192.
    const wxColour ink((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    if (diamond) {
        const wxPoint corners[] = {{8, 0}, {15, 7}, {8, 14}, {1, 7}};
        dc.SetPen(wxPen(ink));
        dc.SetBrush(wxBrush(ink));
        dc.DrawPolygon(4, corners);
        dc.SetTextForeground(*wxWHITE);
    } else {
        dc.SetTextForeground(ink);
    }
    wxFont font(wxFontInfo(6).Bold());
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(mark);
    dc.DrawText(mark, (16 - extent.x) / 2, (15 - extent.y) / 2);
    // The bitmap must leave the device context before the mask is built from it. The bitmap then
    // owns the mask, and the white mark inside a diamond becomes transparent along with the
    // background.
    dc.SelectObject(wxNullBitmap);
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

void RegisterSymbolImages(wxStyledTextCtrl& ctrl) {
    // A local static, so that drawing waits for the first call, when the GUI is running, rather
    // than happening at program load.
    static const auto images = [] {
        std::vector<wxBitmap> all;
        for (const ImageLook& look : kLooks) all.push_back(DrawSymbolImage(look.colour, look.mark, look.diamond));
        return all;
    }();
    for (int i = 0; i < kSymbolImageCount; ++i) ctrl.RegisterImage(i, images[static_cast<size_t>(i)]);
}

}  // namespace workbench
