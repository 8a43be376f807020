// The filter of what is typed into a property grid's text editor: the grid gives a row's editor
// the row's validator, not a control of the row's choosing, so the filtering edit field's rule
// reaches it as a validator. Only the keys are filtered: the row's own check says why it refuses
// a text, so this validator refuses none.
#pragma once

#include <wx/validate.h>

#include "kovra/workbench/controls/char_filter.h"

namespace controls {

class TypedCharValidator : public wxValidator {
public:
    explicit TypedCharValidator(const wxString& allowed);
    TypedCharValidator(const TypedCharValidator& other);

    wxObject* Clone() const override { return new TypedCharValidator(*this); }
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

private:
    void OnChar(wxKeyEvent& event);

    CharFilter filter_;
};

}  // namespace controls
