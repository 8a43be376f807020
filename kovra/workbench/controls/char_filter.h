// The character rule of the filtering edit field: an allowed set, which wins when it is active
// and not empty, else a forbidden set. Plain code, shared by typing, pasting and dropping.
#pragma once

#include <optional>

#include <wx/string.h>

namespace controls {

class CharFilter {
public:
    // A text makes the set active; none empties it and makes it inactive.
    void SetAllowed(std::optional<wxString> chars);
    void SetForbidden(std::optional<wxString> chars);

    // Whether a typed character reaches the edit (backspace always does).
    bool AcceptsTyped(wxUniChar c) const;
    // The text with every refused character removed.
    wxString Filter(const wxString& text) const;

private:
    bool UsesAllowed() const { return allowedActive_ && !allowed_.empty(); }
    bool UsesForbidden() const { return forbiddenActive_ && !forbidden_.empty(); }
    bool Accepts(wxUniChar c) const;

    wxString allowed_;
    wxString forbidden_;
    bool allowedActive_ = false;
    bool forbiddenActive_ = false;
};

}  // namespace controls
