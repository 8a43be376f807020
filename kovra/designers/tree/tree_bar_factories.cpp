/*
 * Makes the contents of the two project bars, handing each back as a plain wxWindow owned by its
 * parent.
 */
#include "kovra/designers/designer_bars.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"

namespace designers {

wxWindow* CreateProjectBar(wxWindow* parent) { return new CProjectResourceBar(parent); }
wxWindow* CreateSourceBar(wxWindow* parent) { return new CProjectSourceBar(parent); }

}  // namespace designers
