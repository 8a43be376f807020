#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Glyphs of the Palm fonts as the canvas draws them: one monochrome bitmap per character of
// the Palm single-byte character set.
namespace palm {

struct Glyph {
    int advance = 0;  // pen movement after the character
    int x = 0;        // left of the bitmap from the pen position
    int y = 0;        // top of the bitmap from the top of the text line
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // width x height, top row first, 1 = set

    bool At(int col, int row) const { return ink[static_cast<std::size_t>(row) * width + col] != 0; }
};

// The glyph of one character in a Palm font (the fallback font for an id outside 0-7).
const Glyph& GetGlyph(int fontId, unsigned char c);

// The line height the canvas uses for a font id: the table's, or the fallback's.
int DrawnLineHeight(int fontId);

// UTF-8 text in the Palm character set (Windows code page 1252 with the Palm's own symbols);
// a character the set lacks becomes '?', and a malformed sequence one '?' per byte.
std::string ToPalmCharset(std::string_view utf8);

// Width of text that is already in the Palm character set.
int MeasurePalm(std::string_view palmText, int fontId);

}  // namespace palm
