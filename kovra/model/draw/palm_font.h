#pragma once

#include <string>

// The eight Palm fonts by id. The handheld's own font files are not available, so each id is
// drawn with a freely licensed monochrome bitmap face; the line heights are the handheld's.
namespace palm {

struct FontInfo {
  int id;
  const char* name;      // the name the font choices show
  const char* face;      // the bitmap face drawn for it
  int lineHeight;        // pixels from one text line to the next
};

inline constexpr FontInfo kFonts[] = {
    {0, "Standard", "stdFont", 11},
    {1, "Bold", "boldFont", 11},
    {2, "Large", "largeFont", 14},
    {3, "Symbol", "symbolFont", 9},
    {4, "Symbol 11", "symbol11Font", 11},
    {5, "Symbol 7", "symbol7Font", 8},
    {6, "LED", "ledFont", 19},
    {7, "Large Bold", "largeBoldFont", 15},
};
inline constexpr int kFontCount = 8;

// Any id outside the table is drawn and measured as the standard font.
inline const FontInfo& FontById(int id) {
  return (id >= 0 && id < kFontCount) ? kFonts[id] : kFonts[0];
}

inline int LineHeight(int fontId) { return FontById(fontId).lineHeight; }

}  // namespace palm

namespace ide {
// Width in pixels of one line of UTF-8 text in the given Palm font.
int MeasureText(const std::string& text, int fontId);
}  // namespace ide
