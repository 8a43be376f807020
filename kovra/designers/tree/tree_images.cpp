#include "kovra/designers/tree/tree_images.h"

#include <wx/dcmemory.h>
#include <wx/imaglist.h>

namespace designers {
namespace {

// Folders, nodes of the application, controls and symbols each get a colour of their own, so
// that kinds stand apart at a glance.
wxColour ColourOf(int index) {
    if (index >= 29) return wxColour(128, 0, 128);  // symbols
    if (index >= 20) return wxColour(0, 110, 0);    // resources and files
    if (index >= 3) return wxColour(0, 70, 160);    // controls
    return wxColour(170, 110, 0);                   // application, icon, forms
}

}  // namespace

wxImageList* MakeTreeImages() {
    // Drawn side by side on one strip with one drawing context (making a context is what costs),
    // which the list cuts into its 16-pixel images.
    wxBitmap strip(16 * kTreeImageCount, 16, 24);
    {
        wxMemoryDC dc(strip);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (int i = 0; i < kTreeImageCount; ++i) {
            dc.SetPen(wxPen(ColourOf(i)));
            dc.SetBrush(wxBrush(ColourOf(i).ChangeLightness(160)));
            const int x = 16 * i;
            if (i >= 29) {
                const wxPoint diamond[] = {{x + 8, 2}, {x + 14, 8}, {x + 8, 14}, {x + 2, 8}};
                dc.DrawPolygon(4, diamond);
            } else {
                dc.DrawRectangle(x + 2, 3, 12, 10);
            }
        }
    }
    auto* images = new wxImageList(16, 16, true, kTreeImageCount);
    images->Add(strip, *wxWHITE);
    return images;
}

}  // namespace designers
