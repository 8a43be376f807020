// The images of the function list's entries, one for each kind of declaration the quick parse
// reports (function, member function, handler, variable, structure, enumeration, include).
#pragma once

class wxBitmap;

namespace designers {

inline constexpr int kFunctionKindCount = 7;

// The image of an entry of that kind; an empty bitmap for a kind outside 0 to 6.
const wxBitmap& FunctionKindImage(int kind);

}  // namespace designers
