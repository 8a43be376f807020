// Placeholder content until the form and menu designers and the toolbox exist: empty panels.
#include <wx/panel.h>

#include "kovra/designers/designer_bars.h"

namespace designers {

wxWindow* CreateFormDesignerBar(wxWindow* parent) { return new wxPanel(parent); }
wxWindow* CreateMenuDesignerBar(wxWindow* parent) { return new wxPanel(parent); }
wxWindow* CreateToolBox(wxWindow* parent) { return new wxPanel(parent); }

}  // namespace designers
