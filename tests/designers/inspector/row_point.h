// Where a test's mouse goes to click an inspector row, and typing into the row, as a developer does.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "tests/gui_support/gui_test.h"

namespace inspectortest {

// The screen point a little inside the row's value cell, once the grid has scrolled it into view.
inline wxPoint ValuePoint(wxPropertyGrid& grid, wxPGProperty* row) {
    grid.EnsureVisible(row);
    guitest::Pump();
    const wxRect rect = grid.GetPropertyRect(row, row);
    return grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 15, rect.y + rect.height / 2)));
}

// The text in the grid's open row editor; "(no editor)" when none is open.
inline std::string EditorText(wxPropertyGrid& grid) {
    const auto* editor = wxDynamicCast(grid.GetEditorControl(), wxTextCtrl);
    return editor ? editor->GetValue().utf8_string() : "(no editor)";
}

// Opens the row's editor with the mouse and types the text over its value, without Return.
inline void TypeOverRow(wxPropertyGrid& grid, wxPGProperty* row, const std::string& text) {
    ASSERT_NE(row, nullptr);
    guitest::ClickAt(ValuePoint(grid, row), true);
    ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
    wxUIActionSimulator sim;
    sim.Char('A', wxMOD_CONTROL);
    sim.Text(text.c_str());
    ASSERT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == text; })) << EditorText(grid);
}

}  // namespace inspectortest
