#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/workbench/editor/outline_parser.h"

using namespace workbench;

namespace {

struct Region {
    int start;
    int end;
    std::string text;
    bool operator==(const Region&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Region& r) { return os << "{" << r.start << "," << r.end << ",\"" << r.text << "\"}"; }

std::vector<Region> Regions(const std::string& text) {
    CKovraOutlineParser parser;
    std::vector<Region> out;
    for (const OutlineNode& n : parser.Parse(text)) {
        if (n.block == 1) continue;  // string literals are never folded
        out.push_back({n.start, n.end, n.text});
    }
    return out;
}

}  // namespace

TEST(OutlineParser, FindsTheBlocksOfATableOfTexts) {
    struct Case {
        std::string text;
        std::vector<Region> regions;
    } cases[] = {
        {"void f() {\n}\n", {{9, 12, "..."}}},
        {"a { b { c } d }", {{2, 15, "..."}, {6, 11, "..."}}},
        // An escaped quote does not end a string, so the brace after it stays hidden.
        {"x = \"a\\\"{\"; {\n}", {{12, 15, "..."}}},
        // An unclosed block runs to the end of the text.
        {"f() {\n  x;\n", {{4, 11, "..."}}},
        {"/* Drawing */\nint x;", {{0, 13, "/* Drawing */"}}},
        {"/* open comment", {{0, 15, "/*  */"}}},
        {"#if DEBUG\nx;\n#endif\n", {{0, 19, "#if DEBUG"}}},
        {"#if A\n#if B\n#endif\n#endif\n", {{0, 25, "#if A"}, {6, 18, "#if B"}}},
        {"#if OPEN\nx;\n", {{0, 12, "#if OPEN"}}},
        {"x = \"{\";", {}},
        // A brace inside a string inside a block neither opens nor closes anything.
        {"f() {\n  s = \"{ \\\" }\";\n}\nint x;\n", {{4, 23, "..."}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Regions(c.text), c.regions) << c.text;
}

TEST(OutlineParser, AnUnclosedStringIsDroppedAndTheRestStillParses) {
    // The quote has no partner, so the brace after it is still a block.
    EXPECT_EQ(Regions("x = \"abc; {\n}\n"), (std::vector<Region>{{10, 13, "..."}}));
}

TEST(OutlineParser, LexemesStopAtTheLimit) {
    CKovraOutlineParser parser;
    const std::string text = "ab {c}";
    const OutlineLexeme stopped = parser.FindNextLexeme(text, 0, 2);
    EXPECT_EQ(stopped.kind, LexemeKind::EndOfText);
    const OutlineLexeme block = parser.FindNextLexeme(text, 0, 6);
    EXPECT_EQ(block.kind, LexemeKind::Complete);
    EXPECT_EQ(block.start, 3);
    EXPECT_EQ(block.end, 6);
    const OutlineLexeme start = parser.FindNextLexeme("#if X\n", 0, 6);
    EXPECT_EQ(start.kind, LexemeKind::Start);
    EXPECT_EQ(parser.FindNextLexeme("#endif", 0, 6).kind, LexemeKind::End);
}

TEST(OutlineParser, FoldLevelsNestByLine) {
    const std::string text = "void f() {\n  if (x) {\n    y;\n  }\n}\nint z;\n";
    std::vector<int> starts{0};
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\n') starts.push_back(static_cast<int>(i + 1));
    CKovraOutlineParser parser;
    const FoldLevels levels = ComputeFoldLevels(parser.Parse(text), starts);
    EXPECT_EQ(levels.depth, (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(levels.header, (std::vector<char>{1, 1, 0, 0, 0, 0}));
}
