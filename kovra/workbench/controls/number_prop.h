// The number row of the property grids (the inspector's and the options'): a whole number within
// the row's limits. A typed text that is none, or one outside the limits, goes on as typed and is
// refused by the row's check with its reason ("Please enter a whole number."), in the grid's
// balloon; the grid's own conversion would keep such a text in the editor without a word.
#pragma once

#include <climits>

#include <wx/propgrid/props.h>

namespace controls {

class NumberProp : public wxIntProperty {
public:
    // Filtered: the editor takes only the characters of a number (combinations with Alt or Ctrl
    // go on to the menus and accelerators); Free: any text, refused with its reason.
    enum class Keys { Filtered, Free };

    NumberProp(const wxString& label, const wxString& name, long value, long long least = INT_MIN,
               long long most = INT_MAX, Keys keys = Keys::Filtered);

    bool StringToValue(wxVariant& variant, const wxString& text, int flags = 0) const override;
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;

protected:
    wxValidator* DoGetValidator() const override;

private:
    long long least_;
    long long most_;
    Keys keys_;
};

}  // namespace controls
