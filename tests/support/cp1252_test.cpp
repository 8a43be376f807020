// The handheld's character set to and from UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "kovra/support/cp1252.h"

namespace {

TEST(Cp1252, TableOfBytesAndTheirCharacters) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"},           {0x7F, "\x7F"},         {0x80, "\u20AC"},  // euro sign
        {0x81, "\u0081"},      {0x8D, "\u008D"},       {0x8F, "\u008F"},  // the unassigned five
        {0x90, "\u0090"},      {0x9D, "\u009D"},       {0x85, "\u2026"},  // ellipsis
        {0x8A, "\u0160"},      {0x99, "\u2122"},       {0x9F, "\u0178"},
        {0xA0, "\u00A0"},      {0xE9, "\u00E9"},       {0xFF, "\u00FF"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(ToUtf8FromCp1252(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(ToCp1252FromUtf8(c.utf8), byte) << int(c.byte);
    }
    EXPECT_EQ(ToUtf8FromCp1252("Caf\xE9"), "Caf\u00E9");
}

TEST(Cp1252, EveryByteStringRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = ToUtf8FromCp1252(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(ToCp1252FromUtf8(utf8), all);
    EXPECT_EQ(FirstCharNotInCp1252(utf8), std::nullopt);
}

TEST(Cp1252, TextsTheSetCannotHoldAreRefusedWhole) {
    const struct {
        const char* utf8;
        const char* first;  // the first character the set cannot hold
    } cases[] = {
        {"arrow \u2192 here", "\u2192"},
        {"\u00E9\u4E2D", "\u4E2D"},
        {"emoji \U0001F600", "\U0001F600"},
        {"\u0080", "\u0080"},              // a C1 control the set spells as the euro sign
        {"bad \xC3", "\xC3"},              // cut off
        {"\xC0\xAF", "\xC0"},              // overlong
        {"\xED\xA0\x80", "\xED"},          // surrogate
        {"\xF4\x90\x80\x80", "\xF4"},      // beyond U+10FFFF
        {"\x80", "\x80"},                  // a lone continuation byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCp1252FromUtf8(c.utf8), std::nullopt) << c.utf8;
        EXPECT_EQ(FirstCharNotInCp1252(c.utf8), std::string(c.first)) << c.utf8;
    }
    EXPECT_EQ(ToCp1252Replacing("\u00E9\u2192x\xC3", '?'), "\xE9?x?");
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_TRUE(IsValidUtf8("\u4E2D \U0001F600"));
}

TEST(Cp1252, AReaderKeepsUtf8AndTakesAnythingElseAsTheSet) {
    EXPECT_EQ(ToUtf8FromUtf8OrCp1252("Caf\u00E9"), "Caf\u00E9");
    EXPECT_EQ(ToUtf8FromUtf8OrCp1252("Caf\xE9"), "Caf\u00E9");
    EXPECT_EQ(ToUtf8FromUtf8OrCp1252(""), "");
}

// A file read a block at a time is judged as if read whole, wherever the blocks split it:
// a character cut between two blocks is whole, a sequence left unfinished at the end is not.
TEST(Cp1252, AUtf8CheckInPiecesJudgesAsTheWholeText) {
    const std::string texts[] = {
        "plain ascii text, longer than one word",
        "caf\u00E9 \u20AC \u4E2D \U0001F600 end",
        "caf\xE9 in Windows-1252",
        "ends unfinished \xE2\x82",
        "\xF0\x9F\x98",
        "overlong \xC0\xAF here",
        "surrogate \xED\xA0\x80 here",
        "a good \u00E9 then a lone \x80",
        "\xC3" "A",
        "",
    };
    for (const std::string& text : texts) {
        const bool whole = IsValidUtf8(text);
        // Two pieces, split at every place.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            Utf8Check check;
            check.Feed(std::string_view(text).substr(0, cut));
            check.Feed(std::string_view(text).substr(cut));
            EXPECT_EQ(check.Finish(), whole) << text << " cut at " << cut;
        }
        // A byte at a time, with empty pieces between.
        Utf8Check check;
        for (const char c : text) {
            check.Feed(std::string_view(&c, 1));
            check.Feed({});
        }
        EXPECT_EQ(check.Finish(), whole) << text;
    }
}

}  // namespace
