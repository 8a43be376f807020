#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/workbench/editor/outline_parser.h"

using namespace workbench;

namespace {

// Each line's depth, with "h" after the depth of a line where a block begins and runs on.
std::vector<std::string> Folds(const std::string& text) {
    std::vector<std::string> out;
    for (const LineOutline& line : OutlineLines(text)) out.push_back(std::to_string(line.depth) + (line.header ? "h" : ""));
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(OutlineParser, FoldsTheBlocksOfATableOfTexts) {
    struct Case {
        std::string text;
        Lines folds;
    } cases[] = {
        {"void f() {\n}\n", {"0h", "1", "0"}},
        {"void f() {\n  if (x) {\n    y;\n  }\n}\nint z;\n", {"0h", "1h", "2", "2", "1", "0", "0"}},
        {"a { b { c } d }\n", {"0", "0"}},  // a block on one line does not fold
        {"} {\n}\n", {"0h", "1", "0"}},       // an end without a block is only text
        {"{ } {\n}\n", {"0h", "1", "0"}},
        {"f() {\n  x;\n", {"0h", "1", "1"}},  // an unclosed block runs to the end of the text
        // A brace in a string, or after an escaped quote in one, neither opens nor closes.
        {"x = \"a\\\"{\"; {\n}", {"0h", "1"}},
        {"f() {\n  s = \"{ \\\" }\";\n}\nint x;\n", {"0h", "1", "1", "0", "0"}},
        // A quote without a partner on its line hides nothing.
        {"x = \"abc; {\n}\n", {"0h", "1", "0"}},
        {"/* Drawing */\nint x;", {"0", "0"}},
        {"/* one\n   two */\nint x;\n", {"0h", "1", "0", "0"}},
        {"/* open comment\n{\n", {"0h", "1", "1"}},  // braces in a comment are text
        {"/* a */ /* b\n*/ {\n}\n", {"0h", "1h", "1", "0"}},
        // A comment start, a brace or a quote in a line comment or a character literal opens
        // nothing; a line comment inside a block comment ends nothing.
        {"// see /* below\nint x;\n{\n}\n", {"0", "0", "0h", "1", "0"}},
        {"x; // {\n}\nint y;\n", {"0", "0", "0", "0"}},
        {"// a \"quote\nf() {\n}\n", {"0", "0h", "1", "0"}},
        {"c = '{'; if (c == '\\'' || c == '\"') {\n}\n", {"0h", "1", "0"}},
        {"s = \"//\"; {\n}\n", {"0h", "1", "0"}},
        {"/* a // b\n*/\nint x;\n", {"0h", "1", "0", "0"}},
        {"it's { not\n}\n", {"0h", "1", "0"}},  // an apostrophe without a partner hides nothing
        {"#if DEBUG\nx;\n#endif\n", {"0h", "1", "1", "0"}},
        {"#if A\n#if B\n#endif\n#endif\n", {"0h", "1h", "2", "1", "0"}},
        {"#if OPEN\nx;\n", {"0h", "1", "1"}},
        {"", {"0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Folds(c.text), c.folds) << c.text;
}

TEST(OutlineParser, AFoldedBlockShowsItsReplaceTextWithTheRestOfItsFirstLine) {
    const CKovraOutlineParser parser;
    struct Case {
        std::string line;
        bool lineFeedFollows;
        std::string text;
    } cases[] = {
        {"void f() {", true, "..."},
        {"/* Drawing code", true, "/* Drawing code */"},
        {"/* open comment", false, "/*  */"},  // no line feed: nothing is captured
        {"#if  DEBUG ", true, "#if DEBUG"},
        {"x; /* one */ f() { /* two", true, "..."},  // the first block that runs on
        {"a { b }", true, ""},
        {"x; // /* not a comment", true, ""},
        {"case '{': // {", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(parser.FoldText(c.line, OutlineState{}, c.lineFeedFollows), c.text) << c.line;
    // Inside a comment, a brace opens nothing.
    OutlineState inComment;
    parser.ParseLine("/* still", inComment);
    EXPECT_EQ(parser.FoldText("open { here", inComment), "");
}

TEST(OutlineParser, ALineEndsInTheStateTheNextLineStartsIn) {
    const CKovraOutlineParser parser;
    OutlineState state;
    EXPECT_EQ(parser.ParseLine("f() { /* a", state), (LineOutline{0, true}));
    OutlineState expected;
    expected.open[2] = 1;  // one brace
    expected.inside = 4;   // inside the comment
    EXPECT_EQ(state, expected);
    EXPECT_EQ(parser.ParseLine("*/ }", state), (LineOutline{2, false}));
    EXPECT_EQ(state, OutlineState{});
}
