/*
 * Checks the editor's text helpers, which are free functions tested with literal inputs: finding a
 * word, normalising line ends, wheel scrolling, converting between file bytes and UTF-8, and
 * building HTML for printing. Editor text is UTF-8 and its offsets count bytes, whereas a file may
 * be Windows-1252. The encoding found by DecodeFileBytes must therefore be passed on to
 * EncodeFileText and FileOffsetOf to get back to the file's own bytes and positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "kovra/support/cp1252.h"
#include "kovra/workbench/editor/source_printing.h"
#include "kovra/workbench/editor/text_codec.h"
#include "kovra/workbench/editor/text_rules.h"

using namespace workbench;

TEST(WordAtOffset, FindsTheIdentifierAroundTheOffset) {
    struct Case {
        const char* text;
        // A byte position between characters, clamped to the text. The character before it
        // decides: 8 in "x = form.show" follows the "m" and gives "form", while 0 has nothing
        // before it. A run that starts with a digit, as in "1abc", is no identifier.
        int offset;
        const char* word;
    } cases[] = {
        {"abc", 3, "abc"},         {"1abc", 4, ""},          {"abc", 0, ""},
        {"x = form.show", 8, "form"}, {"x = form.show", 6, "form"}, {"a_b2 c", 2, "a_b2"},
        {"f(", 2, ""},             {"abc", 99, "abc"},       {"abc", -4, ""},
        {"", 1, ""},               {"é", 2, ""},             {"é abc", 5, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(WordAtOffset(c.text, c.offset), c.word) << c.text << " @" << c.offset;
}

TEST(EditorTextFromFile, EndsEveryLineWithALineFeedAndDropsCarriageReturns) {
    EXPECT_EQ(EditorTextFromFile("a\r\nb\r\nc"), "a\nb\nc\n");
    EXPECT_EQ(EditorTextFromFile("a\nb\n"), "a\nb\n");
    EXPECT_EQ(EditorTextFromFile(""), "");
    EXPECT_EQ(EditorTextFromFile("\r\n\r\n"), "\n\n");
    // A carriage return not before a line feed stays.
    EXPECT_EQ(EditorTextFromFile("a\rb"), "a\rb\n");
}

TEST(WheelTargetLine, ScrollsBothWaysFromEitherEnd) {
    // The arguments are the current line, the last line, the wheel rotation and the lines per
    // notch. A notch is 120, positive when turned forward, so 240 at three lines moves up six: 100
    // becomes 94. Results stay between 0 and the last line.
    EXPECT_EQ(WheelTargetLine(0, 100, 120, 3), 0);
    EXPECT_EQ(WheelTargetLine(0, 100, -120, 3), 3);
    // At the bottom a forward turn still scrolls up.
    EXPECT_EQ(WheelTargetLine(100, 100, 240, 3), 94);
    EXPECT_EQ(WheelTargetLine(100, 100, -120, 3), 100);
    EXPECT_EQ(WheelTargetLine(5, 0, -120, 3), 0);
    // Zero lines per notch falls back to three: 10 becomes 13.
    EXPECT_EQ(WheelTargetLine(10, 100, -120, 0), 13);
}

TEST(TextCodec, Utf8BytesStayAsTheyAre) {
    const std::string bytes = "int x; // \xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n";
    TextEncoding encoding{};
    const std::string text = DecodeFileBytes(bytes, encoding);
    EXPECT_EQ(encoding, TextEncoding::Utf8);
    EXPECT_EQ(text, bytes);
    EXPECT_EQ(EncodeFileText(text, encoding), bytes);
}

TEST(TextCodec, EveryWindows1252ByteSurvivesTheRoundTrip) {
    std::string bytes;
    // Starts at 1, so NUL is left out. Byte 0x80 follows 0x7F without a lead byte, which makes the
    // whole string invalid UTF-8 and forces Windows-1252. The range includes bytes that this set
    // leaves undefined, such as 0x81, and they must survive too.
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    TextEncoding encoding{};
    const std::string text = DecodeFileBytes(bytes, encoding);
    EXPECT_EQ(encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(EncodeFileText(text, encoding), bytes);
    EXPECT_EQ(ToUtf8FromCp1252("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(ToUtf8FromCp1252("\xE9"), "\xC3\xA9");
}

TEST(TextCodec, RecognisesInvalidUtf8) {
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));          // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(IsValidUtf8("caf\xE9"));
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
    // A character Windows-1252 cannot hold becomes "?".
    EXPECT_EQ(ToCp1252Replacing("a\xE2\x88\x9E", '?'), "a?");
}

TEST(TextCodec, OffsetsCountBytesOfTheFilesOwnEncoding) {
    const std::string text = "\xC3\xA9t\xC3\xA9.x";  // "été.x"
    EXPECT_EQ(FileOffsetOf(text, 6, TextEncoding::Utf8), 6);
    // Six UTF-8 bytes cover "été.", which is four characters and so four bytes in Windows-1252. An
    // offset past the end gives the full length, 5.
    EXPECT_EQ(FileOffsetOf(text, 6, TextEncoding::Windows1252), 4);
    EXPECT_EQ(FileOffsetOf(text, 100, TextEncoding::Windows1252), 5);
    EXPECT_EQ(FileOffsetOf(text, -1, TextEncoding::Utf8), 0);
}

TEST(SourcePrintHtml, EscapesReservedCharactersAndExpandsTabsByColumn) {
    struct Case {
        const char* text;
        // Tabs fill up to the next multiple of this width: after "ab" a tab adds two blanks, and
        // columns start again at 0 on each line.
        int tabWidth;
        const char* body;  // between <pre> and </pre>
    } cases[] = {
        {"a<b && c>\"d\"", 4, "a&lt;b &amp;&amp; c&gt;&quot;d&quot;"},
        {"\tx", 4, "    x"},
        {"ab\tx\n\ty", 4, "ab  x\n    y"},
        {"\xC3\xA9\tx", 4, "\xC3\xA9   x"},  // "é" takes one column
        {"a\r\nb", 4, "a\nb"},
        {"\tx", 0, "    x"},  // no width: four columns
        {"</pre><script>", 4, "&lt;/pre&gt;&lt;script&gt;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourcePrintHtml(c.text, c.tabWidth), std::string("<html><body><pre>") + c.body + "</pre></body></html>")
            << c.text;
}
