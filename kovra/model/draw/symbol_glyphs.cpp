/*
 * Supplies hand-drawn glyphs for characters that the font faces do not draw the Palm way.
 * SymbolGlyph picks a table by font id, and the table picks a picture by character code; null
 * tells BuildFont to render the character from the face instead. The pictures are static locals,
 * built once on first use, so the returned pointers stay valid while the program runs. Their runs
 * stay empty here, because BuildFont copies each glyph and works out the runs afterwards.
 */
#include "kovra/model/draw/symbol_glyphs.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace palm {

namespace {

// A glyph from rows of '#' (ink) and '.', placed `top` rows below the top of the line.
Glyph Art(int top, std::initializer_list<std::string_view> rows) {
    Glyph g;
    g.height = static_cast<int>(rows.size());
    // The widest row sets the width; shorter rows stay blank on the right, since the ink starts
    // out as zeros.
    for (auto r : rows) g.width = std::max(g.width, static_cast<int>(r.size()));
    g.ink.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    int row = 0;
    for (auto r : rows) {
        for (std::size_t col = 0; col < r.size(); ++col)
            if (r[col] == '#') g.ink[static_cast<std::size_t>(row) * g.width + col] = 1;
        ++row;
    }
    g.y = top;
    // One blank column follows the picture, as with packed glyphs: five columns advance the pen by
    // six.
    g.advance = g.width + 1;
    return g;
}

const Glyph& CommandStroke(int lineHeight) {
    // The stroke sits on the text's baseline, which lies three rows above the line's bottom.
    static const Glyph small = Art(0, {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."});
    static const Glyph normal = Art(1, {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."});
    static const Glyph large = Art(3, {".....#", "....#.", "....#.", "...#..", "..#...", "..#...", ".#....", "#....."});
    // In an 11-pixel line the normal stroke fills rows 1 to 7, and in a 14-pixel line the large
    // one fills rows 3 to 10; both leave three rows below.
    if (lineHeight < 11) return small;
    return lineHeight < 14 ? normal : large;
}

const Glyph* Symbol11(unsigned char c) {
    static const Glyph boxOff = Art(1, {"#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
                                        "#.......#", "#.......#", "#########"});
    static const Glyph boxOn = Art(1, {"#########", "#......##", "#.....###", "##...##.#", "###.##..#", "#.###...#",
                                       "#..#....#", "#.......#", "#########"});
    static const Glyph left = Art(1, {"....#", "...##", "..###", ".####", "#####", ".####", "..###", "...##", "....#"});
    static const Glyph right = Art(1, {"#....", "##...", "###..", "####.", "#####", "####.", "###..", "##...", "#...."});
    static const Glyph help = Art(1, {"..#####..", ".#######.", "####.####", "#########", "###..####", "####.####",
                                      "####.####", ".###.###.", "..#####.."});
    // Codes below 0x20 work here because BuildFont asks for these glyphs before it skips control
    // characters. The same code means different pictures in the three tables: 0x01 is the ticked
    // box here but an up arrow in the other two.
    switch (c) {
        case 0x00: return &boxOff;
        case 0x01: return &boxOn;
        case 0x02: return &left;
        case 0x03: return &right;
        case 0x24: return &help;
        default: return nullptr;
    }
}

const Glyph* Symbol9(unsigned char c) {
    static const Glyph up = Art(2, {"..#..", ".###.", "#####"});
    static const Glyph down = Art(2, {"#####", ".###.", "..#.."});
    static const Glyph left = Art(1, {"..#", ".##", "###", ".##", "..#"});
    static const Glyph right = Art(1, {"#..", "##.", "###", "##.", "#.."});
    switch (c) {
        case 0x01: return &up;
        case 0x02: return &down;
        case 0x03: return &left;
        case 0x04: return &right;
        default: return nullptr;
    }
}

const Glyph* Symbol7(unsigned char c) {
    static const Glyph up = Art(2, {"...#...", "..###..", ".#####.", "#######"});
    static const Glyph down = Art(2, {"#######", ".#####.", "..###..", "...#..."});
    // The hollow arrows have the size and place of the filled ones, so swapping one for the other
    // moves nothing around it.
    static const Glyph upOff = Art(2, {"...#...", "..#.#..", ".#...#.", "#######"});
    static const Glyph downOff = Art(2, {"#######", ".#...#.", "..#.#..", "...#..."});
    switch (c) {
        case 0x01: return &up;
        case 0x02: return &down;
        case 0x03: return &upOff;
        case 0x04: return &downOff;
        default: return nullptr;
    }
}

}  // namespace

const Glyph* SymbolGlyph(int fontId, unsigned char c, int lineHeight) {
    switch (fontId) {
        case 3: return Symbol9(c);
        case 4: return Symbol11(c);
        case 5: return Symbol7(c);
        case 6: return nullptr;
        // Code 157 is 0x9D, an empty slot of code page 1252, so the face has no regular character
        // for it. BuildFont takes the stroke as drawn, without packing or emboldening, so it looks
        // the same in Standard and Bold.
        default: return c == 157 ? &CommandStroke(lineHeight) : nullptr;
    }
}

}  // namespace palm
