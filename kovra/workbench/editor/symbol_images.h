// The thirteen images of the completion list, drawn once: diamonds marked with a letter for
// variables, functions and members, braces for structures, and a few others.
#pragma once

class wxBitmap;
class wxStyledTextCtrl;

namespace workbench {

inline constexpr int kSymbolImageCount = 13;

// Registers image i (0 to 12) of the strip as the control's completion image i.
void RegisterSymbolImages(wxStyledTextCtrl& ctrl);

// One 16 x 15 image in the strip's style: a diamond of the colour (0xRRGGBB) with a white mark,
// or the mark alone in that colour; white is transparent.
wxBitmap DrawSymbolImage(unsigned long colour, const char* mark, bool diamond);

}  // namespace workbench
