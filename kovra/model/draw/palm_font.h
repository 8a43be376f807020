#pragma once

#include <string>

// The eight Palm fonts by id. The handheld's own screen fonts are not available, so each id is
// drawn with a freely licensed monochrome bitmap face; the line heights are the handheld's.
namespace palm {

struct FontInfo {
  int id;
  const char* name;  // the text of the Font choice lists
  const char* face;  // the Palm screen face the font stands for
  int height;        // line height in pixels
};

inline constexpr FontInfo kFonts[] = {
    {0, "Standard", "PalmText9", 11},
    {1, "Bold", "PalmText9B", 11},
    {2, "Large", "PalmText12", 14},
    {3, "Symbol", "PalmSymbols9", 9},
    {4, "Symbol11", "PalmSymbols11", 11},
    {5, "Symbol7", "PalmSymbols7", 8},
    {6, "LED", "PalmLED", 19},
    {7, "LargeBold", "PalmText12B", 15},
};
inline constexpr int kFontCount = 8;

// The font drawn for an id outside the table (and for a font made without an id).
inline constexpr FontInfo kFallbackFont{-1, "", "PalmText9", 9};

inline bool IsPalmFontId(int id) { return static_cast<unsigned>(id) < static_cast<unsigned>(kFontCount); }

// The table row of the id, or false with the outputs untouched for an id outside 0-7.
inline bool GetPalmFontFace(int id, std::string& face, int& height) {
  if (!IsPalmFontId(id)) return false;
  face = kFonts[id].face;
  height = kFonts[id].height;
  return true;
}

// The font drawn for an id: its row, or the fallback for any other id.
inline const FontInfo& FontById(int id) { return IsPalmFontId(id) ? kFonts[id] : kFallbackFont; }

// The table's line height of an id, or `otherwise` for an id outside 0-7.
inline int FontHeight(int id, int otherwise) { return IsPalmFontId(id) ? kFonts[id].height : otherwise; }

}  // namespace palm

namespace ide {
// Width in pixels of one line of UTF-8 text in the given Palm font (the fallback font for an id
// outside 0-7).
int MeasureText(const std::string& text, int fontId);
}  // namespace ide
