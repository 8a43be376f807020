// The grid row of one property, by its type and attribute bits: a text, a long text edited in
// the input box, a bitmap file chosen in the file dialog, a drop-down list or a number. Shared
// by the inspector and the options list. A row's name in the grid is PropertyRowName(id).
#pragma once

#include <string>

#include "kovra/designers/inspector/property_row_spec.h"

class wxPGProperty;

namespace designers {

// Null for a type that gets no row.
wxPGProperty* CreatePropertyRow(const ui::prop& p);
wxPGProperty* CreatePropertyRow(const RowSpec& spec);

// Whether the property's row is shown enabled (its hidden bit is clear).
bool IsPropertyVisible(const ui::prop& p);

std::string PropertyRowName(int propId);
// The property id of a row made here; -1 for another row.
int PropertyRowId(const wxPGProperty* row);
// The text a row shows (a drop-down row: the chosen name).
std::string RowText(const wxPGProperty* row);
// Puts the text into the row (a drop-down row: the choice of that name) without an event.
void SetRowText(wxPGProperty* row, const std::string& text);
// A drop-down row takes new choices, keeping its text when it is still one of them.
void SetRowChoices(wxPGProperty* row, const std::vector<std::string>& choices);

}  // namespace designers
