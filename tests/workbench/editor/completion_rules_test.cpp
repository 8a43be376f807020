/*
 * Checks the rules for completing a typed name from a list of symbols, for listing the candidates,
 * and for counting typed parentheses. The tests call these rules directly on hand-made symbols,
 * without opening an editor.
 */
#include <gtest/gtest.h>

#include "kovra/workbench/editor/completion_rules.h"
#include "kovra/workbench/editor/edit_ctrl.h"

using namespace workbench;

namespace {

std::vector<SPSymbol> Symbols(std::initializer_list<const char*> names) {
    std::vector<SPSymbol> out;
    for (const char* name : names) {
        SPSymbol s;
        s.name = name;
        s.description = std::string("about ") + name;
        s.image = 6;
        out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(CompletionRules, AUniquePrefixCompletesAndSeveralMatchesOpenTheList) {
    EXPECT_EQ(UniqueCompletion(Symbols({"printf", "main"}), "pri"), "printf");
    // Both names begin with "pri", so there is no single match and the result is empty.
    EXPECT_EQ(UniqueCompletion(Symbols({"print", "printf"}), "pri"), std::nullopt);
    EXPECT_EQ(UniqueCompletion(Symbols({"printf"}), ""), std::nullopt);
    EXPECT_EQ(UniqueCompletion(Symbols({"Printf"}), "pri"), std::nullopt);  // case counts
    // A name beginning with "_" never completes and never counts as a second match.
    EXPECT_EQ(UniqueCompletion(Symbols({"_private", "print"}), "_pr"), std::nullopt);
    EXPECT_EQ(UniqueCompletion(Symbols({"_print", "print"}), "pr"), "print");
    const auto entries = CompletionEntries(Symbols({"b", "_hidden", "a"}));
    // The underscore name is dropped and the others keep the order they came in, "b" before "a".
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "b");
    EXPECT_EQ(entries[0].tip, "about b");
    EXPECT_EQ(entries[1].name, "a");
    EXPECT_EQ(TrimBlanks("  x \t"), "x");
}

TEST(CompletionRules, TheNestingCountFollowsTypedParentheses) {
    ParameterNesting nesting;
    nesting.Opened(true);
    nesting.Opened(true);
    EXPECT_EQ(nesting.count, 2);
    EXPECT_TRUE(nesting.Closed());
    // Two openings are counted, so the second closing brings the count to 0 and returns false; a
    // third leaves it at 0.
    EXPECT_FALSE(nesting.Closed());
    EXPECT_FALSE(nesting.Closed());
    EXPECT_EQ(nesting.count, 0);
    nesting.Opened(false);
    EXPECT_EQ(nesting.count, 0);
}
