/*
 * Takes the find settings through a profile and back: loading a profile without entries must give
 * the defaults, and a saved request must return as remembered lists and flags. Each test keeps its
 * profile in its own scratch folder, so neither sees the other's values.
 */
#include "kovra/workbench/find/find_settings.h"

#include <gtest/gtest.h>

#include "find_tree.h"
#include "kovra/project/profile.h"

using workbench::FindRequest;
using workbench::FindSettings;

TEST(FindSettings, DefaultsOfAnEmptyProfile) {
    FindTree tree;
    Profile profile(tree.Root() / "profile.ini");
    const FindSettings settings = FindSettings::Load(profile);
    EXPECT_FALSE(settings.matchCase);
    EXPECT_TRUE(settings.subFolders);
    EXPECT_FALSE(settings.regularExpression);
    EXPECT_TRUE(settings.finds.empty());
    EXPECT_EQ(settings.types, std::vector<std::string>{"*.qc"});
    EXPECT_TRUE(settings.folders.empty());
}

TEST(FindSettings, ANewTextStaysAndTheLastOfTenOlderOnesIsDropped) {
    FindTree tree;
    Profile profile(tree.Root() / "profile.ini");
    std::vector<std::string> older;
    for (char c = 'a'; c < 'a' + 10; ++c) older.push_back(std::string(1, c) + "text");
    FindRequest request{"new", "*.qc", "/src", FindRequest::kMatchCase | FindRequest::kRegularExpression};
    workbench::SaveFindSettings(profile, request, older, {"*.qc", "*.txt"}, {});
    // "new" takes Find0 and "atext" to "jtext" follow as Find1 to Find10. Loading keeps ten of
    // them, so the list ends with Find9, "itext".
    EXPECT_EQ(profile.ReadString("FindInFiles", "Find10", ""), "jtext");  // eleven values written

    const FindSettings settings = FindSettings::Load(profile);
    ASSERT_EQ(settings.finds.size(), 10u);
    EXPECT_EQ(settings.finds.front(), "new");
    EXPECT_EQ(settings.finds.back(), "itext");
    // "*.qc" is both in the request and in the older list, yet comes back once.
    EXPECT_EQ(settings.types, (std::vector<std::string>{"*.qc", "*.txt"}));
    EXPECT_EQ(settings.folders, std::vector<std::string>{"/src"});
    EXPECT_TRUE(settings.matchCase);
    EXPECT_FALSE(settings.subFolders);
    EXPECT_TRUE(settings.regularExpression);
    EXPECT_EQ(settings.ToRequest("x", "*.qc", "/src").flags, request.flags);
}
