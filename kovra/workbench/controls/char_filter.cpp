/*
 * Keeps two optional character sets and tests characters against the one in force; typed keys and
 * whole texts end in the same private test.
 */
#include "kovra/workbench/controls/char_filter.h"

#include <wx/event.h>

namespace controls {

void CharFilter::SetAllowed(std::optional<wxString> chars) {
    // An empty text still sets the flag, but UsesAllowed also needs a non-empty set, so the
    // forbidden set then decides.
    allowedActive_ = chars.has_value();
    allowed_ = chars.value_or(wxString());
}

void CharFilter::SetForbidden(std::optional<wxString> chars) {
    forbiddenActive_ = chars.has_value();
    forbidden_ = chars.value_or(wxString());
}

bool CharFilter::Accepts(wxUniChar c) const {
    if (UsesAllowed()) return allowed_.Find(c) != wxNOT_FOUND;
    if (UsesForbidden()) return forbidden_.Find(c) == wxNOT_FOUND;
    return true;
}

bool CharFilter::AcceptsTyped(wxUniChar c) const {
    // Only typing lets backspace through unasked; Filter tests character 8 like the others.
    if (c == wxUniChar(8)) return true;
    return Accepts(c);
}

bool CharFilter::AcceptsKey(const wxKeyEvent& event) const {
    const wxChar c = event.GetUnicodeKey();
    if (c == WXK_NONE || (c < 32 && c != 8) || event.AltDown() || event.ControlDown()) return true;
    return AcceptsTyped(wxUniChar(c));
}

wxString CharFilter::Filter(const wxString& text) const {
    if (!UsesAllowed() && !UsesForbidden()) return text;
    wxString kept;
    kept.reserve(text.length());
    for (wxUniChar c : text)
        if (Accepts(c)) kept += c;
    return kept;
}

}  // namespace controls
