#include "kovra/workbench/controls/typed_char_validator.h"

#include <wx/event.h>

namespace controls {

TypedCharValidator::TypedCharValidator(const wxString& allowed) {
    filter_.SetAllowed(allowed);
    Bind(wxEVT_CHAR, &TypedCharValidator::OnChar, this);
}

TypedCharValidator::TypedCharValidator(const TypedCharValidator& other) : wxValidator(other), filter_(other.filter_) {
    Bind(wxEVT_CHAR, &TypedCharValidator::OnChar, this);
}

void TypedCharValidator::OnChar(wxKeyEvent& event) {
    // A refused character is dropped; what goes on reaches the editor, the menus and accelerators.
    if (filter_.AcceptsKey(event)) event.Skip();
}

}  // namespace controls
