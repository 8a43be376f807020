// The character rule of the filtering edit field: an allowed set, which wins when it is active
// and not empty, else a forbidden set. Plain code, shared by typing, pasting and dropping, and by
// the number rows of the property grids for what is typed into them.
#pragma once

#include <optional>

#include <wx/string.h>

class wxKeyEvent;

namespace controls {

class CharFilter {
public:
    // A text makes the set active; none empties it and makes it inactive.
    void SetAllowed(std::optional<wxString> chars);
    void SetForbidden(std::optional<wxString> chars);

    // Whether a typed character reaches the edit (backspace always does).
    bool AcceptsTyped(wxUniChar c) const;
    // Whether a character event goes on: keys that type nothing (arrows, Home, control codes)
    // and key combinations with Alt or Ctrl always do, as they belong to the menus, the
    // accelerators and the edit's own commands; a typed character as AcceptsTyped says.
    bool AcceptsKey(const wxKeyEvent& event) const;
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
