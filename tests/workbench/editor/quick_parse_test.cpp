/*
 * Checks how quick-parse entries are ordered and how they become child symbols of a source file
 * node. Sorting goes by kind rank first, then by owner, name and line. Applying a parse result
 * discards the node's earlier symbols, adds the entries in that same order and then hangs member
 * names on the structures they belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/model/core/symbol.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/workbench/editor/quick_parse.h"

using namespace workbench;

TEST(QuickParseOrder, ListsByKindRankThenOwnerNameAndLine) {
    std::vector<QuickParseEntry> entries = {
        {"", "main", kQpFunction, 40},       {"mainForm", "onopen", kQpHandler, 30},
        {"Point", "Point", kQpStruct, 3},    {"", "count", kQpVariable, 2},
        {"", "\"lib.qc\"", kQpInclude, 1},   {"", "RED", kQpEnum, 5},
        {"Point", "move", kQpMember, 9},     {"", "main", kQpFunction, 12},
        {"", "Zeta", kQpFunction, 50},       {"", "alpha", kQpFunction, 60},
    };
    SortQuickParseEntries(entries);
    std::vector<std::string> labels;
    std::vector<int> lines;
    for (const auto& e : entries) {
        // A structure, whose owner equals its name, is labelled "Point" and not "Point.Point"; a
        // member gets "Point.move".
        labels.push_back(EntryLabel(e));
        lines.push_back(e.line);
    }
    // Case counts: "Zeta" sorts before "alpha"; equal names keep their order by line.
    EXPECT_EQ(labels, (std::vector<std::string>{"\"lib.qc\"", "Point", "count", "RED", "Point.move", "mainForm.onopen",
                                                "Zeta", "alpha", "main", "main"}));
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 2, 5, 9, 30, 50, 60, 12, 40}));
    // A kind outside the known ones gets rank 7, behind the kinds sorted above.
    EXPECT_EQ(KindRank(99), 7);
}

TEST(QuickParseApply, ReplacesTheSymbolsAndGivesStructuresTheirMembers) {
    ui::SourceFile node;
    // This symbol must be gone afterwards: four entries give four children, not five.
    node.AddChild(std::make_unique<ui::Symbol>("", "old", 0, 1, "x.qc"));
    QuickParseInfo info;
    info.entries = {{"", "run", kQpFunction, 7}, {"Point", "Point", kQpStruct, 2}, {"mainForm", "onopen", kQpHandler, 4},
                    {"Other", "Other", kQpStruct, 3}};
    // "Missing" has no entry of its own, so its members must not create a child.
    info.structs = {{"Point", {"move", "draw"}}, {"Missing", {"x"}}};
    ApplyQuickParse(node, info, "x.qc");
    ASSERT_EQ(node.Children().size(), 4u);
    std::vector<std::string> names;
    for (const auto& child : node.Children()) names.push_back(dynamic_cast<ui::Symbol&>(*child).FullName());
    EXPECT_EQ(names, (std::vector<std::string>{"Other", "Point", "mainForm.onopen", "run"}));
    const auto& point = dynamic_cast<ui::Symbol&>(*node.Children()[1]);
    ASSERT_EQ(point.Events().size(), 2u);
    EXPECT_EQ(point.Events()[0].name, "move");
    EXPECT_EQ(point.Events()[1].name, "draw");
    EXPECT_TRUE(dynamic_cast<ui::Symbol&>(*node.Children()[0]).Events().empty());
    EXPECT_EQ(dynamic_cast<ui::Symbol&>(*node.Children()[2]).HandlerFlag(), 1);
    EXPECT_EQ(dynamic_cast<ui::Symbol&>(*node.Children()[3]).File(), "x.qc");
    // Filling in parsed symbols is no edit, so the node must not be left marked as changed.
    EXPECT_FALSE(node.GetProp(ui::kPropDirty).GetBool());
}
