#include "kovra/workbench/controls/number_prop.h"

#include <wx/propgrid/propgrid.h>

#include "kovra/model/checks/whole_number.h"
#include "kovra/workbench/controls/typed_char_validator.h"

namespace controls {

NumberProp::NumberProp(const wxString& label, const wxString& name, long value, long long least, long long most, Keys keys)
    : wxIntProperty(label, name, value), least_(least), most_(most), keys_(keys) {}

bool NumberProp::StringToValue(wxVariant& variant, const wxString& text, int flags) const {
    long long number = 0;
    if (text.ToLongLong(&number) && number >= least_ && number <= most_) return wxIntProperty::StringToValue(variant, text, flags);
    // Kept as text for ValidateValue to refuse with its reason.
    variant = wxVariant(text);
    return true;
}

wxString NumberProp::ValueToString(wxVariant& value, int flags) const {
    if (value.GetType() == "string") return value.GetString();
    return wxIntProperty::ValueToString(value, flags);
}

bool NumberProp::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const {
    const std::string reason = ui::WhyNotWholeNumber(ValueToString(value, 0).utf8_string(), least_, most_);
    if (reason.empty()) return true;
    info.SetFailureMessage(wxString::FromUTF8(reason));
    return false;
}

wxValidator* NumberProp::DoGetValidator() const {
    if (keys_ == Keys::Free) return nullptr;
    // The keys of a signed number. The grid's own filter of a number would also swallow Alt with a
    // letter, so that no menu opened from the row.
    WX_PG_DOGETVALIDATOR_ENTRY()
    WX_PG_DOGETVALIDATOR_EXIT(new TypedCharValidator("0123456789+-"))
}

}  // namespace controls
