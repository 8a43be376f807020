// Where a test's mouse goes to click an inspector row as a developer does.
#pragma once

#include <wx/gdicmn.h>
#include <wx/propgrid/propgrid.h>

#include "tests/gui_support/gui_test.h"

namespace inspectortest {

// The screen point a little inside the row's value cell, once the grid has scrolled it into view.
inline wxPoint ValuePoint(wxPropertyGrid& grid, wxPGProperty* row) {
    grid.EnsureVisible(row);
    guitest::Pump();
    const wxRect rect = grid.GetPropertyRect(row, row);
    return grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 15, rect.y + rect.height / 2)));
}

}  // namespace inspectortest
