/*
 * Shows the tools as rows under a caption and keeps one of them selected. A mouse click becomes a
 * row index, and ClickTool then stores the selection, arms or clears the shared drag cursor and
 * repaints. The panel registers itself as the current toolbox, through which other code can ask
 * for the selected tool's type code or reset the choice to the first row.
 */
#include "kovra/designers/toolbox/kovra_toolbox.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/designer_editing.h"
#include "kovra/designers/toolbox/toolbox_tools.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"

namespace designers {

int ToolPageLayout::ToolAt(int y) {
    // Integer division gives the row, and the caption takes one off: y = 45 gives 45 / 20 - 1 = 1,
    // while 0 to 19 gives -1.
    const int row = y / kRowHeight - 1;
    return y >= 0 && row >= 0 && row < kToolCount ? row : -1;
}

CKovraToolBox::CKovraToolBox(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The top of the row after the last tool equals the height of the caption and all tools
    // together.
    SetMinSize(wxSize(120, ToolPageLayout::RowTop(kToolCount)));
    ClearToolCursor();
    Bind(wxEVT_PAINT, &CKovraToolBox::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CKovraToolBox::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CKovraToolBox::OnKeyDown, this);
    workbench::SetTheToolBox(this);
}

CKovraToolBox::~CKovraToolBox() {
    ClearToolCursor();
    // Withdraws the registration only while it still points here, so another toolbox registered
    // since then stays in place.
    if (workbench::TheToolBox() == this) workbench::SetTheToolBox(nullptr);
}

// The bounds are checked before any state changes, and they also protect the table look-ups made
// with selected_. Tool 0 passes through the same path, where arming it only clears the cursor.
bool CKovraToolBox::ClickTool(int page, int tool) {
    if (page != 0 || tool < 0 || tool >= kToolCount) return false;
    selected_ = tool;
    OnToolClicked(page, tool);
    Refresh();
    return true;
}

void CKovraToolBox::OnToolClicked(int, int tool) { ArmToolCursor(tool); }

int CKovraToolBox::SelectedTool() const { return ActionToTypeCode(ToolAction(selected_)); }

void CKovraToolBox::SelectNone() {
    ClearToolCursor();
    // The form designer shows its own cursors again.
    if (auto* designer = dynamic_cast<wxWindow*>(ide::bars::FormDesigner())) designer->Refresh();
    ClickTool(0, 0);
}

void CKovraToolBox::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const int width = GetClientSize().x;
    const int h = ToolPageLayout::kRowHeight;
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, width, h);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.DrawText(kToolPageCaption, 4, (h - dc.GetCharHeight()) / 2);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    for (int tool = 0; tool < kToolCount; ++tool) {
        const int top = ToolPageLayout::RowTop(tool);
        if (tool == selected_) {
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.DrawRectangle(0, top, width, h);
        }
        dc.DrawBitmap(ToolImage(tool), 4, top + (h - kToolImageHeight) / 2);
        // The name is passed with its length, so it need not end in a null character.
        dc.DrawText(wxString::FromUTF8(kTools[tool].name.data(), kTools[tool].name.size()), 26,
                    top + (h - dc.GetCharHeight()) / 2);
    }
}

void CKovraToolBox::OnLeftDown(wxMouseEvent& event) {
    // Takes the keyboard focus, without which Escape would not reach OnKeyDown.
    SetFocus();
    const int tool = ToolPageLayout::ToolAt(event.GetY());
    if (tool >= 0) ClickTool(0, tool);
}

void CKovraToolBox::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        SelectNone();
        return;
    }
    // Other keys go on to the default handling; Escape ends here.
    event.Skip();
}

wxWindow* CreateToolBox(wxWindow* parent) { return new CKovraToolBox(parent); }

}  // namespace designers
