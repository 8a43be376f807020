// The content windows of the designer bars, made as children of their panes. Each returned
// window implements the ide:: bar interface of its kind (the toolbox: workbench::ToolBoxLink).
// The application registers these as the frame's bar content factories.
#pragma once

class wxWindow;

namespace designers {

wxWindow* CreateProjectBar(wxWindow* parent);       // the resource tree, ide::ProjectTreeBar, kind 0
wxWindow* CreateSourceBar(wxWindow* parent);        // the source tree, ide::ProjectTreeBar, kind 1
wxWindow* CreateInspectorBar(wxWindow* parent);     // ide::PropertiesViewBar, kind 7
wxWindow* CreateFormDesignerBar(wxWindow* parent);  // ide::FormDesignerBar, kind 4
wxWindow* CreateMenuDesignerBar(wxWindow* parent);  // ide::MenuDesignerBar, kind 8
wxWindow* CreateToolBox(wxWindow* parent);          // workbench::ToolBoxLink

// Registers all of the above with workbench::SetBarContentFactory.
void RegisterDesignerBars();

}  // namespace designers
