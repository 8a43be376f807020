// Opening a row's editor in the options dialog as the user does: a click on its value.
#pragma once

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "kovra/workbench/options/options_dialog.h"
#include "kovra/workbench/options/options_list.h"
#include "tests/gui_support/gui_test.h"

namespace optionstest {

// Clicks the row's value and waits until its editor has the keys; false (with the reason as a
// failure) when it did not open.
inline bool OpenRowEditor(workbench::CDlgIDEOptions& dialog, wxPGProperty* row) {
    wxPropertyGrid* grid = dialog.GetList()->GetGrid();
    if (!guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); })) return false;
    grid->EnsureVisible(row);
    wxUIActionSimulator sim;
    // The window manager may still be placing the dialog: the pointer is moved again until
    // it rests on the row's value.
    const bool onTheRow = guitest::WaitFor([&] {
        const wxRect rect = grid->GetPropertyRect(row, row);
        const wxPoint at = grid->CalcScrolledPosition(wxPoint(grid->GetSplitterPosition() + 15, rect.y + rect.height / 2));
        sim.MouseMove(grid->ClientToScreen(at));
        guitest::Pump();
        const wxPoint pointer = grid->ScreenToClient(wxGetMousePosition());
        return grid->HitTest(pointer).GetProperty() == row && grid->HitTest(pointer).GetColumn() == 1;
    });
    if (!onTheRow) {
        const wxPoint pointer = grid->ScreenToClient(wxGetMousePosition());
        const wxRect rect = grid->GetPropertyRect(row, row);
        ADD_FAILURE() << "pointer " << pointer.x << "," << pointer.y << " row " << rect.x << "," << rect.y << " "
                      << rect.width << "x" << rect.height << " hit "
                      << (grid->HitTest(pointer).GetProperty() ? grid->HitTest(pointer).GetProperty()->GetLabel() : "none")
                      << " col " << grid->HitTest(pointer).GetColumn();
        return false;
    }
    sim.MouseClick();
    if (!guitest::WaitFor([&] { return grid->GetSelection() == row && grid->GetEditorControl() && grid->IsEditorFocused(); })) {
        ADD_FAILURE() << "no editor: " << (grid->GetSelection() ? grid->GetSelection()->GetLabel() : "none") << " "
                      << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"no focus");
        return false;
    }
    return true;
}

// Clicks the option's value and waits until its editor has the keys; the editor's text control,
// null when it has none or did not open.
inline wxTextCtrl* OpenEditor(workbench::CDlgIDEOptions& dialog, int optionId) {
    if (!OpenRowEditor(dialog, dialog.GetList()->RowOf(optionId))) return nullptr;
    return wxDynamicCast(dialog.GetList()->GetGrid()->GetEditorControl(), wxTextCtrl);
}

}  // namespace optionstest
