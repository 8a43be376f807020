/*
 * Feeds FunctionItems hand-made parse entries, deliberately out of order, and compares the labels
 * and lines it returns.
 */
#include <gtest/gtest.h>

#include "kovra/designers/dropdowns/dropdown_items.h"

using namespace designers;

TEST(FunctionItems, SortByKindRankOwnerNameAndLineWithOwnerLabels) {
    QuickParseInfo info;
    info.entries = {
        {"", "main", kQpFunction, 20},         {"mainForm", "onopen", kQpHandler, 8},
        {"", "main", kQpFunction, 4},          {"", "\"lib.qc\"", kQpInclude, 1},
        {"Point", "Point", kQpStruct, 2},      {"Point", "move", kQpMember, 12},
    };
    const std::vector<FunctionItem> items = FunctionItems(info);
    std::vector<std::string> labels;
    std::vector<int> lines;
    for (const auto& item : items) {
        labels.push_back(item.label);
        lines.push_back(item.line);
    }
    // Includes come first, then structs, members, handlers and functions, with an owner put before
    // the name and a dot. The two entries named main tie on all but the line, so 4 precedes 20.
    EXPECT_EQ(labels, (std::vector<std::string>{"\"lib.qc\"", "Point", "Point.move", "mainForm.onopen", "main", "main"}));
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 12, 8, 4, 20}));
    EXPECT_TRUE(FunctionItems({}).empty());
}
