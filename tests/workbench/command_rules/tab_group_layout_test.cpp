// The tab groups' layout as the profile keeps it.
#include "kovra/workbench/frame/tab_group_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "kovra/project/profile.h"
#include "tests/workbench/scratch.h"

namespace {

using workbench::GroupOrientation;
using workbench::TabGroupLayout;

TEST(TabGroupLayout, WrittenAndReadBackWithItsFilesAndShares) {
    const Scratch folder;
    Profile profile(folder / "profile.ini");
    TabGroupLayout layout;
    layout.orientation = GroupOrientation::Vertical;
    layout.groups = {{0.25, {"/p/a.qc", "/p/b c.qc"}, "/p/b c.qc"}, {0.75, {"/p/d.qc"}, "/p/d.qc"}};
    layout.active = "/p/d.qc";
    layout.Write(profile);

    const TabGroupLayout read = TabGroupLayout::Read(profile);
    EXPECT_EQ(read.orientation, GroupOrientation::Vertical);
    ASSERT_EQ(read.groups.size(), 2u);
    EXPECT_DOUBLE_EQ(read.groups[0].share, 0.25);
    EXPECT_EQ(read.groups[0].files, (std::vector<std::string>{"/p/a.qc", "/p/b c.qc"}));
    EXPECT_EQ(read.groups[1].files, (std::vector<std::string>{"/p/d.qc"}));
    EXPECT_EQ(read.groups[0].front, "/p/b c.qc");
    EXPECT_EQ(read.active, "/p/d.qc");

    // One group written over it leaves no groups to restore, only its active file.
    TabGroupLayout one;
    one.active = "/p/a.qc";
    one.Write(profile);
    EXPECT_TRUE(TabGroupLayout::Read(profile).groups.empty());
    EXPECT_EQ(TabGroupLayout::Read(profile).active, "/p/a.qc");
}

// A share written and read back gives the same pixel size again, on a wide screen too, and a
// profile that kept thousandths reads the same shares.
TEST(TabGroupLayout, ASharesPixelsComeBackExactly) {
    const Scratch folder;
    Profile profile(folder / "profile.ini");
    for (const auto [room, size] : {std::pair{724, 367}, {1911, 957}, {1911, 1}, {3833, 1917}, {3833, 2999}}) {
        TabGroupLayout layout;
        layout.orientation = GroupOrientation::Vertical;
        const double share = size / static_cast<double>(room);
        layout.groups = {{share, {"a"}, "a"}, {1 - share, {"b"}, "b"}};
        layout.Write(profile);
        const TabGroupLayout read = TabGroupLayout::Read(profile).KeepOnly({"a", "b"});
        ASSERT_EQ(read.groups.size(), 2u);
        EXPECT_EQ(std::lround(read.groups[0].share * room), size) << room;
    }
    profile.WriteInt(workbench::kTabGroupsSection, "Group1Share", 507);
    profile.WriteInt(workbench::kTabGroupsSection, "Group2Share", 493);
    EXPECT_NEAR(TabGroupLayout::Read(profile).KeepOnly({"a", "b"}).groups[0].share, 0.507, 1e-9);
}

// An area not split keeps its tabs' order: the one group is written and read back.
TEST(TabGroupLayout, ASingleGroupKeepsItsTabsOrder) {
    const Scratch folder;
    Profile profile(folder / "profile.ini");
    TabGroupLayout layout;
    layout.groups = {{1.0, {"/p/cp1252.qc", "/p/nonl.qc", "/p/crlf.qc"}, "/p/crlf.qc"}};
    layout.active = "/p/crlf.qc";
    layout.Write(profile);
    const TabGroupLayout read = TabGroupLayout::Read(profile).KeepOnly({"/p/crlf.qc", "/p/cp1252.qc", "/p/nonl.qc"});
    EXPECT_EQ(read.orientation, GroupOrientation::None);
    ASSERT_EQ(read.groups.size(), 1u);
    EXPECT_EQ(read.groups[0].files, (std::vector<std::string>{"/p/cp1252.qc", "/p/nonl.qc", "/p/crlf.qc"}));
    EXPECT_EQ(read.active, "/p/crlf.qc");
}

TEST(TabGroupLayout, DamagedEntriesGiveOneGroup) {
    const Scratch folder;
    Profile profile(folder / "profile.ini");
    for (auto [orientation, count] : {std::pair{7, 2}, {1, 1}, {2, 5000}, {-1, 3}}) {
        profile.WriteInt(workbench::kTabGroupsSection, "Orientation", orientation);
        profile.WriteInt(workbench::kTabGroupsSection, "Count", count);
        EXPECT_TRUE(TabGroupLayout::Read(profile).groups.empty()) << orientation << " " << count;
    }
}

TEST(TabGroupLayout, OnlyTheGroupsOfFilesThatOpenedAgainAreKept) {
    TabGroupLayout layout;
    layout.orientation = GroupOrientation::Horizontal;
    layout.groups = {{0.5, {"a", "b"}, "b"}, {0.2, {"gone"}, "gone"}, {0.3, {"c"}, "c"}};
    layout.active = "b";
    const TabGroupLayout kept = layout.KeepOnly({"c", "a", "x"});
    ASSERT_EQ(kept.groups.size(), 2u);
    // A front file that did not open again gives way to its neighbour, the active one to the
    // first group's front.
    EXPECT_EQ(kept.groups[0].front, "a");
    EXPECT_EQ(kept.groups[1].front, "c");
    EXPECT_EQ(kept.active, "a");
    EXPECT_EQ(kept.groups[0].files, std::vector<std::string>{"a"});
    EXPECT_EQ(kept.groups[1].files, std::vector<std::string>{"c"});
    EXPECT_DOUBLE_EQ(kept.groups[0].share + kept.groups[1].share, 1.0);
    EXPECT_NEAR(kept.groups[0].share, 0.5 / 0.8, 1e-9);
    // All in one group: nothing to split; the group's order and the active file still kept.
    const TabGroupLayout one = layout.KeepOnly({"b", "a"});
    ASSERT_EQ(one.groups.size(), 1u);
    EXPECT_EQ(one.orientation, GroupOrientation::None);
    EXPECT_EQ(one.groups[0].files, (std::vector<std::string>{"a", "b"}));
    EXPECT_DOUBLE_EQ(one.groups[0].share, 1.0);
    EXPECT_EQ(one.active, "b");
    // ...or, with the active file gone, the front file of the group left.
    EXPECT_EQ(layout.KeepOnly({"c"}).active, "c");
}

TEST(TabGroupLayout, AGroupWhoseFrontFileIsGoneShowsTheTabBesideIt) {
    struct Case {
        std::vector<std::string> open;
        std::string front;
    };
    // Group {a, b, c, d} with "b" in front, beside group {e}.
    for (const Case& c : std::vector<Case>{{{"a", "b", "c", "d"}, "b"},
                                           {{"a", "c", "d"}, "c"},
                                           {{"a", "d"}, "d"},
                                           {{"a"}, "a"}}) {
        TabGroupLayout layout;
        layout.orientation = GroupOrientation::Vertical;
        layout.groups = {{0.5, {"a", "b", "c", "d"}, "b"}, {0.5, {"e"}, "e"}};
        layout.active = "e";
        std::vector<std::string> open = c.open;
        open.push_back("e");
        const TabGroupLayout kept = layout.KeepOnly(open);
        ASSERT_EQ(kept.groups.size(), 2u);
        EXPECT_EQ(kept.groups[0].front, c.front) << testing::PrintToString(c.open);
        EXPECT_EQ(kept.active, "e");
    }
}

}  // namespace
