// Where a test's mouse goes to press on a point of the form the designer shows.
#pragma once

#include <wx/gdicmn.h>

#include "kovra/designers/form/form_designer_bar.h"

namespace formtest {

// The screen point of the form's point (x, y), in the middle of the pixels it takes at the zoom.
inline wxPoint ScreenOf(designers::CFormDesignerBar& designer, int x, int y) {
    const int zoom = designer.ViewZoom();
    return designer.ClientToScreen(designer.CalcScrolledPosition(wxPoint(x * zoom + zoom / 2, y * zoom + zoom / 2)));
}

}  // namespace formtest
