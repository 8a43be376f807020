// The thirteen images of the completion list, drawn once: diamonds marked with a letter for
// variables, functions and members, braces for structures, and a few others.
#pragma once

class wxStyledTextCtrl;

namespace workbench {

inline constexpr int kSymbolImageCount = 13;

// Registers image i (0 to 12) of the strip as the control's completion image i.
void RegisterSymbolImages(wxStyledTextCtrl& ctrl);

}  // namespace workbench
