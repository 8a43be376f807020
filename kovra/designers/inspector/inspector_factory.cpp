/*
 * Creates the inspector bar, handing it out as a plain wxWindow.
 */
#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_view_bar.h"

namespace designers {

wxWindow* CreateInspectorBar(wxWindow* parent) { return new CPropertiesViewBar(parent); }

}  // namespace designers
