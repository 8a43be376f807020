#include "kovra/model/draw/palm_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GZIP_H

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>

#include "kovra/model/draw/palm_glyphs.h"
#include "kovra/model/draw/symbol_glyphs.h"

namespace palm {

namespace {

namespace fs = std::filesystem;

// How one Palm font is drawn: a face file, whether glyphs are packed to their ink, whether they
// are emboldened by one pixel, and the line height.
struct FaceSpec {
    const char* file;
    bool proportional;
    bool embolden;
    int lineHeight;
};

constexpr std::array<FaceSpec, kFontCount> kFaces = {{
    {"6x10.pcf.gz", true, false, 11},   // Standard
    {"6x10.pcf.gz", true, true, 11},    // Bold
    {"7x14.pcf.gz", true, false, 14},   // Large
    {"6x9.pcf.gz", true, false, 9},     // Symbol
    {"6x10.pcf.gz", true, false, 11},   // Symbol11
    {"5x8.pcf.gz", true, false, 8},     // Symbol7
    {"9x18.pcf.gz", false, false, 19},  // LED
    {"7x14B.pcf.gz", true, false, 15},  // LargeBold
}};
constexpr FaceSpec kFallbackFace{"6x9.pcf.gz", true, false, 9};

// Unicode of the Palm characters 0x80-0x9F (Windows code page 1252; its empty slots keep the
// control code of the same value, so that they survive a round trip through UTF-8).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x2666, 0x017D, 0x2665, 0x2660, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ToUnicode(unsigned char c) { return (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c; }

int FromUnicode(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// The fonts lie beside the program; the system's copy of the same faces is the second choice.
fs::path FindFaceFile(const char* file) {
    const fs::path candidates[] = {ProgramFolder() / "fonts" / file, fs::path("/usr/share/fonts/X11/misc") / file};
    for (const auto& p : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

// A box for a character when no face could be read, so that texts still take up room.
Glyph BoxGlyph(unsigned char c, int lineHeight) {
    Glyph g;
    g.advance = 5;
    if (c <= 0x20) return g;
    g.width = 4;
    g.height = std::max(1, lineHeight - 4);
    g.y = 1;
    g.ink.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col)
            if (row == 0 || row == g.height - 1 || col == 0 || col == g.width - 1) g.ink[row * g.width + col] = 1;
    return g;
}

class FreeTypeLibrary {
public:
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
    }
    ~FreeTypeLibrary() {
        if (lib_) FT_Done_FreeType(lib_);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library get() const { return lib_; }

private:
    FT_Library lib_ = nullptr;
};

// FreeType's own memory callbacks, for unpacking a compressed face in one go.
void* FtAlloc(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void FtFree(FT_Memory, void* block) { std::free(block); }
void* FtRealloc(FT_Memory, long, long newSize, void* block) { return std::realloc(block, static_cast<std::size_t>(newSize)); }
FT_MemoryRec_ gFtMemory{nullptr, FtAlloc, FtFree, FtRealloc};

// The face file's bytes, unpacked when it is gzip-compressed: FreeType reads a compressed face
// by seeking in the packed stream, which unpacks it again from the start at every glyph.
std::vector<FT_Byte> ReadFaceBytes(const fs::path& path) {
    constexpr std::uintmax_t kMaxFaceSize = 16u * 1024 * 1024;
    std::error_code ec;
    const std::uintmax_t size = path.empty() ? 0 : fs::file_size(path, ec);
    if (ec || size == 0 || size > kMaxFaceSize) return {};
    std::vector<FT_Byte> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
    if (bytes.size() < 18 || bytes[0] != 0x1F || bytes[1] != 0x8B) return bytes;
    // The gzip trailer ends with the unpacked size.
    const std::size_t n = bytes.size();
    const std::uint32_t unpacked = bytes[n - 4] | (bytes[n - 3] << 8) | (bytes[n - 2] << 16) | (std::uint32_t{bytes[n - 1]} << 24);
    if (unpacked == 0 || unpacked > kMaxFaceSize) return {};
    std::vector<FT_Byte> out(unpacked);
    FT_ULong length = unpacked;
    if (FT_Gzip_Uncompress(&gFtMemory, out.data(), &length, bytes.data(), static_cast<FT_ULong>(n)) != 0) return {};
    out.resize(length);
    return out;
}

class FaceHandle {
public:
    FaceHandle(FT_Library lib, const fs::path& path) : bytes_(ReadFaceBytes(path)) {
        if (!lib || bytes_.empty() ||
            FT_New_Memory_Face(lib, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0)
            face_ = nullptr;
        if (face_ && face_->num_fixed_sizes > 0) FT_Select_Size(face_, 0);
    }
    ~FaceHandle() {
        if (face_) FT_Done_Face(face_);
    }
    FaceHandle(const FaceHandle&) = delete;
    FaceHandle& operator=(const FaceHandle&) = delete;
    FT_Face get() const { return face_; }

private:
    std::vector<FT_Byte> bytes_;  // the face reads from these for as long as it lives
    FT_Face face_ = nullptr;
};

// The ink of one character, rendered without anti-aliasing.
bool RenderGlyph(FT_Face face, char32_t u, Glyph& g, int& cellWidth) {
    const FT_UInt index = FT_Get_Char_Index(face, u);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    cellWidth = static_cast<int>(slot->advance.x >> 6);
    g.advance = cellWidth;
    g.x = slot->bitmap_left;
    g.y = ascent - slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.ink.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int row = 0; row < g.height; ++row) {
        const unsigned char* line = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        for (int col = 0; col < g.width; ++col) {
            const bool set = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (line[col >> 3] >> (7 - (col & 7))) & 1
                                                                   : line[col] >= 128;
            g.ink[static_cast<std::size_t>(row) * g.width + col] = set ? 1 : 0;
        }
    }
    return true;
}

// Narrows a glyph to its inked columns, one blank column after it, so that texts read like
// the handheld's proportional fonts.
void PackToInk(Glyph& g, int spaceWidth) {
    int first = g.width, last = -1;
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col)
            if (g.At(col, row)) {
                first = std::min(first, col);
                last = std::max(last, col);
            }
    if (last < 0) {
        g = Glyph{};
        g.advance = spaceWidth;
        return;
    }
    const int w = last - first + 1;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(w) * g.height);
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < w; ++col) ink[static_cast<std::size_t>(row) * w + col] = g.At(first + col, row);
    g.ink = std::move(ink);
    g.width = w;
    g.x = 0;
    g.advance = w + 1;
}

void Embolden(Glyph& g) {
    if (g.width == 0) return;
    const int w = g.width + 1;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(w) * g.height, 0);
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < w; ++col)
            ink[static_cast<std::size_t>(row) * w + col] =
                (col < g.width && g.At(col, row)) || (col > 0 && g.At(col - 1, row));
    g.ink = std::move(ink);
    g.width = w;
    g.advance += 1;
}

std::vector<InkRun> InkRunsOf(const Glyph& g) {
    std::vector<InkRun> runs;
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col) {
            if (!g.At(col, row)) continue;
            const int from = col;
            while (col < g.width && g.At(col, row)) ++col;
            runs.push_back(InkRun{row, from, col});
        }
    return runs;
}

FontGlyphs BuildFont(FT_Library lib, const FaceSpec& spec, int fontId) {
    FontGlyphs font;
    font.lineHeight = spec.lineHeight;
    FaceHandle face(lib, FindFaceFile(spec.file));
    int topPad = 0;
    if (face.get()) {
        const int cell = static_cast<int>((face.get()->size->metrics.ascender - face.get()->size->metrics.descender) >> 6);
        topPad = std::max(0, (spec.lineHeight - cell) / 2);
    }
    Glyph question;
    for (int c = 0; c < 256; ++c) {
        Glyph& g = font.glyphs[c];
        if (const Glyph* own = SymbolGlyph(fontId, static_cast<unsigned char>(c), spec.lineHeight)) {
            g = *own;
            continue;
        }
        if (!face.get()) {
            g = BoxGlyph(static_cast<unsigned char>(c), spec.lineHeight);
            continue;
        }
        if (c < 0x20 || c == 0x7F) continue;  // control characters take no room
        int cellWidth = 0;
        if (!RenderGlyph(face.get(), ToUnicode(static_cast<unsigned char>(c)), g, cellWidth) &&
            !RenderGlyph(face.get(), U'?', g, cellWidth))
            continue;
        g.y += topPad;
        if (spec.proportional) PackToInk(g, std::max(2, cellWidth / 2));
        if (spec.embolden) Embolden(g);
    }
    for (Glyph& g : font.glyphs) g.runs = InkRunsOf(g);
    return font;
}

}  // namespace

// Each font is made on its first use: opening a face parses the metrics of all its thousands
// of glyphs, and most forms use one or two fonts.
const FontGlyphs& GlyphsOf(int fontId) {
    static FreeTypeLibrary lib;
    static std::array<std::once_flag, kFontCount + 1> once;
    static std::array<FontGlyphs, kFontCount + 1> fonts;
    const std::size_t slot = IsPalmFontId(fontId) ? static_cast<std::size_t>(fontId) : kFontCount;
    std::call_once(once[slot], [&] {
        // One FreeType library must not open faces on two threads at once.
        static std::mutex libraryUse;
        std::lock_guard lock(libraryUse);
        fonts[slot] = slot < kFontCount ? BuildFont(lib.get(), kFaces[slot], static_cast<int>(slot))
                                        : BuildFont(lib.get(), kFallbackFace, -1);
    });
    return fonts[slot];
}


std::string ToPalmCharset(std::string_view utf8) {
    // Plain ASCII, the text of most controls, is the same in the Palm set.
    if (std::all_of(utf8.begin(), utf8.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int len = 0;
        char32_t u = 0;
        if (b < 0x80) {
            len = 1;
            u = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            u = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            u = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            u = b & 0x07;
        }
        bool valid = len > 0 && i + len <= utf8.size();
        for (int k = 1; valid && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) valid = false;
            else u = (u << 6) | (cont & 0x3F);
        }
        // Overlong forms are refused like any other malformed sequence.
        if (valid && ((len == 2 && u < 0x80) || (len == 3 && u < 0x800) || (len == 4 && u < 0x10000))) valid = false;
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        const int c = FromUnicode(u);
        out += c < 0 ? '?' : static_cast<char>(c);
        i += len;
    }
    return out;
}

int FontGlyphs::Measure(std::string_view palmText) const {
    // Summed wide and held at the top of int: a text from a project file may be very long.
    long long width = 0;
    for (unsigned char c : palmText) width += glyphs[c].advance;
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

}  // namespace palm

namespace ide {

int MeasureText(const std::string& text, int fontId) {
    return palm::GlyphsOf(fontId).Measure(palm::ToPalmCharset(text));
}

}  // namespace ide
