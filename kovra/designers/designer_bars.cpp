/*
 * Connects the designers' windows to the workbench by giving it one factory for each bar slot and
 * one for the editor toolbar. No window is made here; main calls this before wxEntry.
 */
#include "kovra/designers/designer_bars.h"

#include "kovra/designers/dropdowns/editor_dropdowns.h"
#include "kovra/workbench/frame/bar_content.h"

namespace designers {

void RegisterDesignerBars() {
    using workbench::BarSlot;
    workbench::SetBarContentFactory(BarSlot::Project, CreateProjectBar);
    workbench::SetBarContentFactory(BarSlot::Source, CreateSourceBar);
    workbench::SetBarContentFactory(BarSlot::Inspection, CreateInspectorBar);
    workbench::SetBarContentFactory(BarSlot::FormDesigner, CreateFormDesignerBar);
    workbench::SetBarContentFactory(BarSlot::MenuDesigner, CreateMenuDesignerBar);
    workbench::SetBarContentFactory(BarSlot::ToolBox, CreateToolBox);
    // The lambda returns the drop-down panel as a plain wxWindow*.
    workbench::SetEditorToolbarFactory([](wxWindow* parent, workbench::SourceDocuments& documents) -> wxWindow* {
        return CreateEditorDropDowns(parent, documents);
    });
}

}  // namespace designers
