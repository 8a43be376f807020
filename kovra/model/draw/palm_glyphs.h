#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Glyphs of the Palm fonts as the canvas draws them: one monochrome bitmap per character of
// the Palm single-byte character set.
namespace palm {

// The inked columns [from, to) of one row of a glyph.
struct InkRun {
    int row = 0;
    int from = 0;
    int to = 0;
};

struct Glyph {
    int advance = 0;  // pen movement after the character
    int x = 0;        // left of the bitmap from the pen position
    int y = 0;        // top of the bitmap from the top of the text line
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // width x height, top row first, 1 = set
    // The ink as runs, as the canvas draws it: filled in when the font is made.
    std::vector<InkRun> runs;

    bool At(int col, int row) const { return ink[static_cast<std::size_t>(row) * width + col] != 0; }
};

// The glyphs of one Palm font and the line height the canvas uses for it.
struct FontGlyphs {
    int lineHeight = 0;
    std::array<Glyph, 256> glyphs;

    const Glyph& operator[](unsigned char c) const { return glyphs[c]; }
    // Width of text that is already in the Palm character set.
    int Measure(std::string_view palmText) const;
};

// A Palm font by id (the fallback font for an id outside 0-7), made on its first use. A drawing
// fetches it once and reads every glyph from it.
const FontGlyphs& GlyphsOf(int fontId);

// UTF-8 text in the Palm character set (Windows code page 1252 with the Palm's own symbols);
// a character the set lacks becomes '?', and a malformed sequence one '?' per byte.
std::string ToPalmCharset(std::string_view utf8);

}  // namespace palm
