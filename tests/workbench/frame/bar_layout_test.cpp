/*
 * Checks the arrangement of bars as plain data, without a frame or window. Most tests start from
 * BarLayout::Default(), change it through calls such as Toggle, Activate, MoveToGroup, Hide,
 * AutoHide and Dock, then ask which bars a group shows, which one is in front and which tabs a
 * side's strip holds. Serialize and Parse are held to be inverses: a changed layout must read back
 * equal, while a text that breaks the format must give no layout at all.
 */
#include <gtest/gtest.h>

#include "kovra/project/services/control_bar.h"
#include "kovra/workbench/frame/bar_layout.h"

namespace {

using workbench::BarGroup;
using workbench::BarLayout;
using workbench::BarSlot;

TEST(BarLayout, TheDefaultPutsTheBarsInTheirGroupsWithTheFirstInFront) {
    const BarLayout layout = BarLayout::Default();
    using V = std::vector<BarSlot>;
    // The order matters as well as the membership, because the vectors are compared element by
    // element: Project comes first in the left group and is also its active bar.
    EXPECT_EQ(layout.ShownIn(BarGroup::Left), (V{BarSlot::Project, BarSlot::Source, BarSlot::ToolBox}));
    EXPECT_EQ(layout.ShownIn(BarGroup::RightTop), (V{BarSlot::FormDesigner, BarSlot::MenuDesigner}));
    EXPECT_EQ(layout.ShownIn(BarGroup::Right), (V{BarSlot::Inspection}));
    EXPECT_EQ(layout.ShownIn(BarGroup::Bottom), (V{BarSlot::Output}));
    EXPECT_EQ(layout.ActiveIn(BarGroup::Left), BarSlot::Project);
    EXPECT_EQ(layout.ActiveIn(BarGroup::RightTop), BarSlot::FormDesigner);
    // A bar counts as a tab when it shares its group with others. Source sits with Project and
    // ToolBox, while Output is alone at the bottom.
    EXPECT_TRUE(layout.IsTabOfGroup(BarSlot::Source));
    EXPECT_FALSE(layout.IsTabOfGroup(BarSlot::Output));
}

TEST(BarLayout, TogglingATabShowsItBehindTheOthersAndALoneBarInFront) {
    BarLayout layout = BarLayout::Default();
    // Project is in front at this point, so hiding it forces the group to choose another active
    // bar. The next one in order, Source, takes over.
    layout.Toggle(BarSlot::Project);
    EXPECT_FALSE(layout.IsShown(BarSlot::Project));
    EXPECT_EQ(layout.ActiveIn(BarGroup::Left), BarSlot::Source);  // the group brings another forward
    layout.Toggle(BarSlot::Project);
    EXPECT_TRUE(layout.IsShown(BarSlot::Project));
    EXPECT_EQ(layout.ActiveIn(BarGroup::Left), BarSlot::Source);  // joined as a tab, not activated

    layout.Toggle(BarSlot::Output);
    // Output is the bottom group's only bar, so hiding it leaves nothing to be active. When it is
    // shown again no other bar holds the front, and it becomes active at once, unlike Project
    // above.
    EXPECT_EQ(layout.ActiveIn(BarGroup::Bottom), std::nullopt);
    layout.Toggle(BarSlot::Output);
    EXPECT_EQ(layout.ActiveIn(BarGroup::Bottom), BarSlot::Output);

    layout.Activate(BarSlot::ToolBox);
    EXPECT_EQ(layout.ActiveIn(BarGroup::Left), BarSlot::ToolBox);
}

TEST(BarLayout, MovedBarsComeBackWithTheDefaultAndTheTextReadsBack) {
    BarLayout layout = BarLayout::Default();
    // Source joins Output at the bottom, so Output becomes a tab there although it was not one in
    // the default layout. The move, the hidden bar and the changed active bar each touch a
    // different part of the text that has to read back.
    layout.MoveToGroup(BarSlot::Source, BarGroup::Bottom);
    layout.Hide(BarSlot::Inspection);
    layout.Activate(BarSlot::MenuDesigner);
    EXPECT_TRUE(layout.IsTabOfGroup(BarSlot::Output));
    const auto read = BarLayout::Parse(layout.Serialize());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, layout);
    // Shows that the comparison really tells layouts apart, so the equality above means something.
    EXPECT_NE(layout, BarLayout::Default());
}

TEST(BarLayout, ADamagedOrForeignLayoutTextIsRefused) {
    const std::string good = BarLayout::Default().Serialize();
    // The text has three parts split by slashes: the four groups, the active bar of each, and the
    // auto-hide side of each. Groups are split by bars and hold entries such as 3,1, where 3 is
    // the bar's number. Cutting two characters from the good text drops a space and a dash,
    // leaving three sides for four groups. Bar 9 is refused because the numbers run from 0 for
    // Project to 6 for Output.
    for (const std::string& text : {std::string(), std::string("garbage"), good.substr(0, good.size() - 2),
                                    std::string("0,1 0,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - - -"),   // a bar twice
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1|/0 3 5 6/- - - -"),  // five groups
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1/3 3 5 6/- - - -"),   // active elsewhere
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|9,1/0 3 5 9/- - - -"),
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6"),  // no auto-hide sides
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - - X"),  // no such side
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - -"),
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - - B B"),
                                    std::string("0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - - BB")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BarLayout::Parse(text));
    }
    // The untouched text must still be accepted, otherwise a Parse that refused everything would
    // pass the loop above.
    EXPECT_TRUE(BarLayout::Parse(good));
}

TEST(BarLayout, AutoHiddenGroupsFillTheStripOfTheirSideAndReadBack) {
    using Strip = std::vector<std::vector<BarSlot>>;
    BarLayout layout = BarLayout::Default();
    // Fixes the exact text, so a change to the format or to the numbering of the bars shows up
    // here. The four dashes say that no group is auto-hidden.
    EXPECT_EQ(layout.Serialize(), "0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - - -");
    layout.AutoHide(BarGroup::Bottom, workbench::DockSide::Bottom);
    // Two groups go to the same side, so the right strip must keep them as two separate lists and
    // not merge their bars into one.
    layout.AutoHide(BarGroup::RightTop, workbench::DockSide::Right);
    layout.AutoHide(BarGroup::Right, workbench::DockSide::Right);
    layout.Hide(BarSlot::MenuDesigner);
    EXPECT_TRUE(layout.IsAutoHidden(BarSlot::Output));
    EXPECT_FALSE(layout.IsAutoHidden(BarSlot::Project));
    // Group by group, only the shown bars; a side without auto-hidden groups has no tabs.
    EXPECT_EQ(layout.StripOf(workbench::DockSide::Right), (Strip{{BarSlot::FormDesigner}, {BarSlot::Inspection}}));
    EXPECT_EQ(layout.StripOf(workbench::DockSide::Bottom), (Strip{{BarSlot::Output}}));
    EXPECT_TRUE(layout.StripOf(workbench::DockSide::Left).empty());
    layout.Hide(BarSlot::Output);
    EXPECT_TRUE(layout.StripOf(workbench::DockSide::Bottom).empty());
    EXPECT_TRUE(layout.IsAutoHidden(BarSlot::Output));  // shown again, it goes back to its strip

    // At this point Output is hidden and its group is auto-hidden as well. Both facts have to
    // survive the round trip, since equality covers them together.
    const auto read = BarLayout::Parse(layout.Serialize());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, layout);
    EXPECT_EQ(read->AutoHideSide(BarGroup::Bottom), workbench::DockSide::Bottom);

    // Docking acts on one group, not on the whole side: Inspection leaves the right strip while
    // FormDesigner stays on it.
    layout.Dock(BarGroup::Right);
    EXPECT_EQ(layout.StripOf(workbench::DockSide::Right), (Strip{{BarSlot::FormDesigner}}));
    EXPECT_FALSE(layout.IsAutoHidden(BarSlot::Inspection));
    // The default layout has every group docked.
    EXPECT_FALSE(BarLayout::Default().AutoHideSide(BarGroup::RightTop));
}

TEST(BarLayout, TitlesAndKinds) {
    EXPECT_STREQ(workbench::BarTitle(BarSlot::FormDesigner), "Form Designer");
    EXPECT_EQ(workbench::BarKindOf(BarSlot::Inspection), ide::kInspectionBar);
    // ToolBox has no control bar kind, which is reported as -1, so a caller must check for that
    // before using the result as a kind.
    EXPECT_EQ(workbench::BarKindOf(BarSlot::ToolBox), -1);
}

}  // namespace
