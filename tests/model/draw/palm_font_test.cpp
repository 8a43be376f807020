// The Palm font table, text measurement and the Palm character set.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/draw/palm_glyphs.h"

namespace {

TEST(PalmFont, TableHoldsTheEightFontsInOrder) {
    const struct {
        const char* name;
        const char* face;
        int height;
    } expected[] = {{"Standard", "PalmText9", 11},   {"Bold", "PalmText9B", 11},        {"Large", "PalmText12", 14},
                    {"Symbol", "PalmSymbols9", 9},   {"Symbol11", "PalmSymbols11", 11}, {"Symbol7", "PalmSymbols7", 8},
                    {"LED", "PalmLED", 19},          {"LargeBold", "PalmText12B", 15}};
    for (int id = 0; id < palm::kFontCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(palm::kFonts[id].id, id);
        EXPECT_STREQ(palm::kFonts[id].name, expected[id].name);
        EXPECT_STREQ(palm::kFonts[id].face, expected[id].face);
        EXPECT_EQ(palm::kFonts[id].height, expected[id].height);
        std::string face;
        int height = 0;
        EXPECT_TRUE(palm::GetPalmFontFace(id, face, height));
        EXPECT_EQ(face, expected[id].face);
        EXPECT_EQ(height, expected[id].height);
        // The canvas draws each font at the table's line height.
        EXPECT_EQ(palm::GlyphsOf(id).lineHeight, expected[id].height);
    }
}

TEST(PalmFont, IdsOutsideTheTableUseTheFallback) {
    for (int id : {8, -1, 1000, -2147483647 - 1}) {
        SCOPED_TRACE(id);
        std::string face = "untouched";
        int height = -5;
        EXPECT_FALSE(palm::GetPalmFontFace(id, face, height));
        EXPECT_EQ(face, "untouched");
        EXPECT_EQ(height, -5);
        EXPECT_STREQ(palm::FontById(id).face, "PalmText9");
        EXPECT_EQ(palm::FontById(id).height, 9);
        EXPECT_EQ(palm::GlyphsOf(id).lineHeight, 9);
        EXPECT_GT(ide::MeasureText("button1", id), 0);
        ui::Canvas c(50, 20);
        ui::Rect r{0, 0, 50, 20};
        c.SelectFont(id);
        EXPECT_EQ(c.DrawText("button1", r, ui::kTextCalcRect), 9);
    }
}

TEST(PalmFont, MeasuringButton1GivesTheLineHeightAndAPlausibleWidth) {
    for (int id : {0, 1}) {
        SCOPED_TRACE(id);
        ui::Canvas c(100, 30);
        c.SelectFont(id);
        ui::Rect r{0, 0, 0, 0};
        c.DrawText("button1", r, ui::kTextCalcRect);
        EXPECT_EQ(r.Height(), 11);
        EXPECT_EQ(r.Width(), ide::MeasureText("button1", id));
        // Seven characters of a small screen font: between 3 and 7 pixels each.
        EXPECT_GE(r.Width(), 21);
        EXPECT_LE(r.Width(), 49);
    }
    EXPECT_GT(ide::MeasureText("button1", 1), ide::MeasureText("button1", 0));
}

TEST(PalmFont, WidthsAddUpAndTheEmptyTextHasNone) {
    EXPECT_EQ(ide::MeasureText("", 0), 0);
    EXPECT_EQ(ide::MeasureText("ab", 0) + ide::MeasureText("cd", 0), ide::MeasureText("abcd", 0));
    EXPECT_GT(ide::MeasureText("W", 0), ide::MeasureText("i", 0));
    EXPECT_GT(ide::MeasureText(" ", 0), 0);
}

TEST(PalmFont, Utf8IsMappedToThePalmCharacterSet) {
    const struct {
        std::string utf8;
        std::string palm;
    } cases[] = {
        {"abc", "abc"},
        {"caf\xC3\xA9", "caf\xE9"},  // Latin-1 letters keep their code
        {"\xE2\x82\xAC", "\x80"},    // euro sign
        {"\xE2\x80\xA6", "\x85"},    // horizontal ellipsis
        {"\xC2\x9D", "\x9D"},        // the command stroke
        {"\xE2\x99\xA6", "\x8D"},    // diamond suit
        {"\xE4\xB8\xAD", "?"},       // not in the set
        {"\xF0\x9F\x98\x80", "?"},   // four-byte sequence, not in the set
        {"a\xFF" "b", "a?b"},        // stray byte
        {"\xC3", "?"},               // truncated sequence
        {"\xC0\xAF", "??"},          // overlong form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(palm::ToPalmCharset(c.utf8), c.palm);
    }
}

TEST(PalmFont, CommandStrokeAndSymbolGlyphsHaveInk) {
    auto inked = [](int font, unsigned char ch) {
        const palm::Glyph& g = palm::GlyphsOf(font)[ch];
        for (auto v : g.ink)
            if (v) return true;
        return false;
    };
    EXPECT_TRUE(inked(1, 157));   // command stroke in Bold, as menus draw it
    EXPECT_TRUE(inked(4, 0x24));  // help mark
    EXPECT_TRUE(inked(4, 0x00));  // check box
    EXPECT_TRUE(inked(4, 0x01));  // checked check box
    EXPECT_TRUE(inked(3, 0x01));  // arrows
    EXPECT_TRUE(inked(5, 0x02));
}

}  // namespace

// The program makes fonts on a thread of its own while the windows are built, and a paint may
// ask for the same font meanwhile: every caller gets the one font, made once.
TEST(PalmFont, AFontAskedForOnSeveralThreadsAtOnceIsMadeOnce) {
    constexpr int kThreads = 4;
    std::array<const palm::FontGlyphs*, kThreads> seen{};
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&seen, t] { seen[static_cast<std::size_t>(t)] = &palm::GlyphsOf(palm::kFonts[7].id); });
    }
    for (const palm::FontGlyphs* font : seen) EXPECT_EQ(font, seen[0]);
    EXPECT_EQ(seen[0]->lineHeight, palm::kFonts[7].height);
    EXPECT_GT(seen[0]->Measure("Button"), 0);
}
