#include "kovra/designers/tree/tree_images.h"

#include <wx/dcmemory.h>
#include <wx/imaglist.h>

namespace designers {
namespace {

// Folders and nodes of the application, controls, resources and files, and symbols each get a
// picture of their own, so that kinds stand apart at a glance.
enum Kind { kApplication, kControl, kResource, kSymbol, kKindCount };

Kind KindOf(int index) {
    if (index >= 29) return kSymbol;
    if (index >= 20) return kResource;
    if (index >= 3) return kControl;
    return kApplication;  // application, icon, forms
}

wxColour ColourOf(Kind kind) {
    switch (kind) {
    case kSymbol: return wxColour(128, 0, 128);
    case kResource: return wxColour(0, 110, 0);
    case kControl: return wxColour(0, 70, 160);
    default: return wxColour(170, 110, 0);
    }
}

}  // namespace

wxImageList* MakeTreeImages() {
    // Each kind's picture is drawn once, side by side on one strip with one drawing context
    // (making a context is what costs), and every index of that kind shares it.
    wxBitmap strip(16 * kKindCount, 16, 24);
    {
        wxMemoryDC dc(strip);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (int k = 0; k < kKindCount; ++k) {
            const Kind kind = static_cast<Kind>(k);
            dc.SetPen(wxPen(ColourOf(kind)));
            dc.SetBrush(wxBrush(ColourOf(kind).ChangeLightness(160)));
            const int x = 16 * k;
            if (kind == kSymbol) {
                const wxPoint diamond[] = {{x + 8, 2}, {x + 14, 8}, {x + 8, 14}, {x + 2, 8}};
                dc.DrawPolygon(4, diamond);
            } else {
                dc.DrawRectangle(x + 2, 3, 12, 10);
            }
        }
    }
    strip.SetMask(new wxMask(strip, *wxWHITE));
    wxBitmap pictures[kKindCount];
    for (int k = 0; k < kKindCount; ++k) pictures[k] = strip.GetSubBitmap(wxRect(16 * k, 0, 16, 16));
    auto* images = new wxImageList(16, 16, true, kTreeImageCount);
    for (int i = 0; i < kTreeImageCount; ++i) images->Add(pictures[KindOf(i)]);
    return images;
}

}  // namespace designers
