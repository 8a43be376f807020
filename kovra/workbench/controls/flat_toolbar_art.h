// The look of every toolbar Kovra draws itself (the Standard toolbar, the inspector's, the
// developer's own): a flat background in the theme's window colour and flat buttons, nothing
// around a button at rest, a soft rounded highlight under the pointer, a darker one while pressed
// or checked, as the toolkit's own flat toolbars look, so that they sit with the rest of the window
// in a light or a dark theme. The buttons keep the room the toolkit's toolbar gave them, so that
// the window's layout does not move.
#pragma once

#include <wx/aui/auibar.h>

namespace controls {

class FlatToolBarArt : public wxAuiDefaultToolBarArt {
public:
    wxAuiToolBarArt* Clone() override { return new FlatToolBarArt(*this); }

    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawOverflowButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, int state) override;
    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override;
    int ShowDropDown(wxWindow* wnd, const wxAuiToolBarItemArray& items) override;

    // The entry the overflow arrow's menu ends with, after the buttons that did not fit, so that
    // the arrow always does something (the toolbars' Customize... command).
    void SetCustomizeEntry(int id, const wxString& label) {
        customizeId_ = id;
        customizeLabel_ = label;
    }

private:
    int customizeId_ = wxID_NONE;
    wxString customizeLabel_;
};

// Gives the bar our look and the spacing of the toolkit's toolbar buttons, and, like the toolkit's
// toolbar, leaves the keys to the other windows (see UseFlatLook).
void UseFlatLook(wxAuiToolBar& bar);

}  // namespace controls
