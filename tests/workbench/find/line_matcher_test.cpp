#include "kovra/workbench/find/line_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/workbench/find/find_literal.h"
#include "kovra/workbench/find/required_literal.h"

using workbench::LineMatcher;

namespace {

// The numbers (from 1) of the lines of text that the matcher reports, as the search walks them.
std::vector<int> MatchingLines(LineMatcher& matcher, const std::string& text) {
    matcher.SetBlock(text);
    std::vector<int> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t hit = matcher.FindNext(pos);
        if (hit == LineMatcher::npos) break;
        const std::size_t start = text.rfind('\n', hit == 0 ? 0 : hit - 1);
        const std::size_t lineStart = start == std::string::npos || start >= hit ? 0 : start + 1;
        lines.push_back(1 + static_cast<int>(std::count(text.begin(), text.begin() + lineStart, '\n')));
        const std::size_t nl = text.find('\n', hit);
        pos = nl == std::string::npos ? text.size() : nl + 1;
    }
    return lines;
}

}  // namespace

TEST(RequiredLiteral, OnlyWhatEveryMatchHolds) {
    struct Case {
        const char* expression;
        bool matchCase;
        const char* literal;
    } cases[] = {
        {"needle[0-9]+ *$", true, "needle"},
        {"NeedLe", false, "needle"},
        {"colou?r", true, "colo"},        // the optional letter ends the run before it
        {"ab*cdef", true, "cdef"},
        {"ab+c", true, "ab"},             // "+" keeps its letter once
        {"ne{2}dle", true, "dle"},
        {"x(abc)?yz", true, "yz"},        // a group is never looked into
        {"[Nn]eedle", true, "eedle"},
        {"[]a]bcd", true, "bcd"},         // "]" first is a member of the class
        {"[[:alpha:]]xyz", true, "xyz"},
        {"a\\.bc", true, "a.bc"},
        {"\\d+needle\\b", true, "needle"},
        {"^$", true, ""},
        {"needle|pin", true, ""},         // either side matches alone
        {"(a|b)needle", true, "needle"},  // the alternation stays inside its group
        {"x\\x41yz", true, ""},           // escapes with codes are not read
        {"\\pLabc", true, ""},
        {"a{,2}bc", true, ""},            // a brace that is no repeat
        {"ab**", true, ""},
        {"(?i)needle", true, ""},
        {"caf\xE9 au", true, "caf\xE9 au"},
        {"caf\xE9 au", false, "caf"},     // folding beyond ASCII is left to the engine
        {"desk top", false, " top"},       // as is that of "k" and "s" (the Kelvin sign, the long s)
        {"desk top", true, "desk top"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(workbench::RequiredLiteral(c.expression, c.matchCase), c.literal) << c.expression;
}

// The expression runs only on lines that hold its literal: none of these may lose a line that
// the expression matches.
TEST(LineMatcher, TheLiteralLookupLosesNoMatch) {
    const std::string text =
        "color x\n"           // 1
        "colour y\n"          // 2
        "pin only\n"          // 3
        "Needle7\n"           // 4
        "a needle8  \n"       // 5
        "needle\n"            // 6
        "cadeedle\n"          // 7
        "a.bc axbc\n"         // 8
        "\n"                  // 9
        "NEEDLE42 end\n"      // 10
        "caf\u00C9 au lait\n"  // 11
        "see needle[0-9]+ *$ here\n"  // 12: the text itself, which the expression misses
        "200 \u212Aelvin\n";          // 13: "K" as the Kelvin sign
    struct Case {
        const char* expression;
        bool matchCase;
        std::vector<int> lines;
    } cases[] = {
        {"needle[0-9]+ *$", true, {5, 12}},
        {"needle[0-9]+ *$", false, {4, 5, 12}},
        {"NEEDLE[0-9]+", false, {4, 5, 10, 12}},
        {"colou?r", true, {1, 2}},
        {"needle|pin", true, {3, 5, 6, 12}},
        {"[Nn]eedle[0-9]", true, {4, 5}},
        {"a\\.bc", true, {8}},
        {"ne{2}dle", false, {4, 5, 6, 10, 12}},
        {"^$", true, {9}},
        {"caf\u00E9 au", false, {11}},
        {"AU LAI[T]", false, {11}},
        {"kelvin", false, {13}},
        {"\\bneedle\\b", true, {6, 12}},
    };
    for (const Case& c : cases) {
        LineMatcher matcher(c.expression, c.matchCase, true);
        ASSERT_TRUE(matcher.HasExpression()) << c.expression;
        EXPECT_EQ(MatchingLines(matcher, text), c.lines) << c.expression;
    }
}

// Many lines hold the literal but miss the expression before the one that matches; the search
// then runs over the rest of the block and still finds it and the lines after.
TEST(LineMatcher, ManyNearMissesBeforeAMatch) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "needle x\n";
    text += "needle1\nnothing\nneedle2\nneedle[0-9]";
    LineMatcher matcher("needle[0-9]", true, true);
    EXPECT_EQ(MatchingLines(matcher, text), (std::vector<int>{41, 43, 44}));
}

// Every place, near the ends of the text and across the sixteen-byte steps, against find.
TEST(FindLiteral, FindsWhatStringFindFinds) {
    const std::vector<std::string> needles = {"n", "ne", "needle", "needle needle nee", "\xFF\x01"};
    for (const std::string& needle : needles) {
        for (std::size_t size = 0; size < 50; ++size) {
            for (std::size_t place = 0; place + needle.size() <= size; ++place) {
                std::string haystack(size, 'e');
                haystack.replace(place, needle.size(), needle);
                for (std::size_t from = 0; from <= size; from += 3)
                    ASSERT_EQ(workbench::FindLiteral(haystack, from, needle), std::string_view(haystack).find(needle, from))
                        << needle << " size " << size << " place " << place << " from " << from;
            }
        }
    }
}
