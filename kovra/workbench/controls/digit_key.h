// The digit printed on the key a key event comes from. With Shift the toolkit names the key by a
// character of the layout's: where that character also lies on a key of its own (the keypad's
// parenthesis keys of the usual maps hold ')'), Alt+Shift+0 arrives as Alt+Shift+')', while
// Alt+Shift+1 arrives as Alt+Shift+1. The key's own place in the keyboard map says which it is.
#pragma once

#include <optional>

class wxKeyEvent;

namespace controls {

// '0' to '9' for a key of the main digit row, whatever the event names; none for another key or
// where the toolkit cannot say.
std::optional<char> DigitKeyOf(const wxKeyEvent& event);

}  // namespace controls
