// What the main frame and the form designer need of the toolbox, which is no ide::ControlBar:
// the armed tool, and putting it back on "None". The toolbox's content window implements it;
// the frame finds it by dynamic_cast on the ToolBox pane's content.
#pragma once

namespace workbench {

class ToolBoxLink {
public:
    virtual ~ToolBoxLink() = default;
    // The type code of the armed control kind; 0 when the "None" tool is selected.
    virtual int SelectedTool() const = 0;
    // Selects the "None" tool (after a drop, on Escape).
    virtual void SelectNone() = 0;
};

// The toolbox of the main frame, once its pane exists; null before and after.
ToolBoxLink* TheToolBox();
void SetTheToolBox(ToolBoxLink* toolbox);

}  // namespace workbench
