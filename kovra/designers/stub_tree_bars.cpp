// Placeholder content until the project trees and the inspector exist: empty panels.
#include <wx/panel.h>

#include "kovra/designers/designer_bars.h"

namespace designers {

wxWindow* CreateProjectBar(wxWindow* parent) { return new wxPanel(parent); }
wxWindow* CreateSourceBar(wxWindow* parent) { return new wxPanel(parent); }
wxWindow* CreateInspectorBar(wxWindow* parent) { return new wxPanel(parent); }

}  // namespace designers
