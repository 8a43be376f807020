// The program's toolbar: a wxToolBar whose overflow arrow (the button GTK shows at its end when
// the toolbar is too narrow for its buttons) is drawn by the program instead of being the icon
// theme's "pan" arrow. The toolbar measures that arrow in its first layout, before the window
// first shows, and looking it up would load the desktop's whole icon theme there.
#pragma once

#include <wx/toolbar.h>

namespace controls {

class CKovraToolBar : public wxToolBar {
public:
    CKovraToolBar(wxWindow* parent, wxWindowID id, long style, const wxString& name = wxASCII_STR(wxToolBarNameStr));
};

}  // namespace controls
