#pragma once

#include "kovra/model/draw/palm_glyphs.h"

namespace palm {

// The glyphs drawn from the program's own small bitmaps instead of a face: the command stroke
// (character 157) of the text fonts, and the check boxes, arrows and help mark of the symbol
// fonts. Null when the character comes from the font's face.
const Glyph* SymbolGlyph(int fontId, unsigned char c, int lineHeight);

}  // namespace palm
