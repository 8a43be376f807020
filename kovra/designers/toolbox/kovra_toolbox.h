// The "ToolBox" bar's content: the page "Palm Controls" with its fifteen tools, one row each.
// Clicking a control tool arms its drag cursor for the form designer; "None" and Escape disarm.
#pragma once

#include <wx/window.h>

#include "kovra/workbench/frame/toolbox_link.h"

namespace designers {

// Which row of the page lies under a point: row 0 is the caption, the tools follow.
struct ToolPageLayout {
    static constexpr int kRowHeight = 20;
    // The tool under the y coordinate; -1 for the caption and below the last tool.
    static int ToolAt(int y);
    static int RowTop(int tool) { return (tool + 1) * kRowHeight; }
};

class CKovraToolBox : public wxWindow, public workbench::ToolBoxLink {
public:
    explicit CKovraToolBox(wxWindow* parent);
    ~CKovraToolBox() override;

    // The selected tool's index on the page (0 "None"); -1 when none is selected.
    int GetSelectedTool() const { return selected_; }
    // Clicks the tool as the user would; false (and nothing changes) for a page or tool that
    // does not exist.
    bool ClickTool(int page, int tool);
    void OnToolClicked(int page, int tool);

    // workbench::ToolBoxLink.
    int SelectedTool() const override;
    void SelectNone() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    int selected_ = 0;
};

}  // namespace designers
