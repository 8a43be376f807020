// The push pin that docks a tab group or hides it to its strip: drawn in the groups' tab rows
// (through their tab art) and on the caption of a slid-out bar.
#pragma once

#include <wx/bitmap.h>

#include "kovra/workbench/frame/measured_tab_art.h"

namespace workbench {

// The tab-row button's id; the notebook reports a click with it.
inline constexpr int kPinButtonId = wxAUI_BUTTON_PIN;

// Upright for a docked group (pinned), lying for an auto-hidden one.
wxBitmap PinBitmap(bool upright);

// The groups' tab art: the default look, with the pin button drawn.
class BarTabArt : public MeasuredTabArt {
public:
    wxAuiTabArt* Clone() override { return new BarTabArt(*this); }
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxRect& inRect, int bitmapId, int buttonState, int orientation,
                    wxRect* outRect) override;
};

}  // namespace workbench
