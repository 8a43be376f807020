/*
 * Exercises the form designer's editing helpers: aligning and sizing a selection, pixel moves,
 * paste placement, the tool-to-action mapping and the context menu. Alignment and move tests add
 * controls to a scene, call Track() before looking them up in the tracker, select some and read
 * the rectangles back from the scene. Paste placement and the menu work from the form itself, so
 * those tests skip tracking.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kovra/designers/form/context_entries.h"

#include "tracker_scene.h"

namespace designers::test {
namespace {

// The calls build on each other. Rectangles are left, top, right, bottom, so the left edges 30, 10
// and 20 all become 10 and the widths 30, 40 and 20 stay.
TEST(Align, LeftEdgesMeetTheLeftmostAndWidthsStay) {
    TrackerScene scene;
    const int a = scene.Add("PALM::Button", {30, 10, 60, 20});
    const int b = scene.Add("PALM::Button", {10, 30, 50, 40});
    const int c = scene.Add("PALM::Button", {20, 50, 40, 60});
    scene.Track();
    for (int id : {a, b, c}) scene.tracker.AddToSelection(scene.tracker.FindRect(id));
    EXPECT_TRUE(Align(scene.tracker, kAlignLeft));
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{10, 10, 40, 20}));
    EXPECT_EQ(scene.RectOf(b), (ui::Rect{10, 30, 50, 40}));
    EXPECT_EQ(scene.RectOf(c), (ui::Rect{10, 50, 30, 60}));
    // The right edges are now 40, 50 and 30, so the furthest, 50, wins and a becomes {20, 10, 50,
    // 20}.
    EXPECT_TRUE(Align(scene.tracker, kAlignRight));
    EXPECT_EQ(scene.RectOf(a).right, 50);
    EXPECT_EQ(scene.RectOf(c).right, 50);
    EXPECT_TRUE(Align(scene.tracker, kAlignBottom));
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{20, 50, 50, 60}));
    // Each control is 10 high and bottom alignment put them all at 60, so the tops already agree
    // at 50; the call still returns true.
    EXPECT_TRUE(Align(scene.tracker, kAlignTop));
    EXPECT_EQ(scene.RectOf(b).top, 50);
}

// The selection order picks the reference: a, added first, is 20 wide and 10 high, so b shrinks
// from 80 by 20 to that size while a keeps its own.
TEST(Align, SizesTakeTheFirstSelectedNotTheLargest) {
    TrackerScene scene;
    const int a = scene.Add("PALM::Button", {10, 10, 30, 20});
    const int b = scene.Add("PALM::Button", {10, 30, 90, 50});
    scene.Track();
    scene.tracker.AddToSelection(scene.tracker.FindRect(a));
    scene.tracker.AddToSelection(scene.tracker.FindRect(b));
    EXPECT_TRUE(AlignWidth(scene.tracker));
    EXPECT_EQ(scene.RectOf(b), (ui::Rect{10, 30, 30, 50}));
    EXPECT_TRUE(AlignHeight(scene.tracker));
    EXPECT_EQ(scene.RectOf(b), (ui::Rect{10, 30, 30, 40}));
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{10, 10, 30, 20}));
}

TEST(Align, FewerThanTwoSelectedDoesNothing) {
    TrackerScene scene;
    const int a = scene.Add("PALM::Button", {30, 10, 60, 20});
    scene.Track();
    scene.tracker.SelectObject(a);
    EXPECT_FALSE(Align(scene.tracker, kAlignLeft));
    EXPECT_FALSE(AlignWidth(scene.tracker));
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{30, 10, 60, 20}));
}

TEST(KeyboardMove, MovesByOnePixelAndKeepsTheFormOnTheScreen) {
    TrackerScene scene;
    const int a = scene.Add("PALM::Button", {30, 10, 60, 20});
    scene.Track();
    scene.tracker.SelectObject(a);
    MoveSelection(scene.tracker, 1, 0);
    MoveSelection(scene.tracker, 0, -1);
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{31, 9, 61, 19}));
    scene.tracker.ClearSelection();
    scene.tracker.SelectObject(scene.FormId());
    MoveSelection(scene.tracker, -1, 0);
    // The form fills the 160 by 160 screen, so it has no room in either direction and both moves
    // leave it at the origin.
    MoveSelection(scene.tracker, 1, 1);
    EXPECT_EQ(scene.RectOf(scene.FormId()), (ui::Rect{0, 0, 160, 160}));
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{31, 9, 61, 19}));
}

TEST(PastePlacement, MovesByFiveWhileThePointIsTaken) {
    TrackerScene scene;
    scene.Add("PALM::Button", {10, 20, 30, 30});
    scene.Add("PALM::Label", {15, 25, 30, 30});
    EXPECT_TRUE(IsPositionOccupied(10, 20, *scene.form));
    EXPECT_FALSE(IsPositionOccupied(20, 30, *scene.form));
    // (10, 20) is the button's corner and (15, 25) the label's, so two steps of five are needed to
    // reach (20, 30).
    EXPECT_EQ(FreePastePoint(10, 20, *scene.form), (ui::Point{20, 30}));
    // Only an equal top left corner counts as taken: (11, 20) lies inside the button and is still
    // free.
    EXPECT_EQ(FreePastePoint(11, 20, *scene.form), (ui::Point{11, 20}));
}

TEST(ToolAction, ToolsMapToTheAddActions) {
    EXPECT_EQ(ToolAction(0), 0);
    // Tools 1 to 14 map to 20003 plus the tool number; 0 and numbers outside that range give 0, no
    // action.
    EXPECT_EQ(ToolAction(1), 20004);
    EXPECT_EQ(ToolAction(3), 20006);
    EXPECT_EQ(ToolAction(14), 20017);
    EXPECT_EQ(ToolAction(15), 0);
    EXPECT_EQ(ToolAction(-1), 0);
}

}  // namespace
}  // namespace designers::test


namespace designers::test {
namespace {

TEST(ContextEntries, PasteOnlyWhenSomethingCanBePastedAndAlignmentWithSeveralSelected) {
    TrackerScene scene;
    auto commands = [](const std::vector<ContextEntry>& entries) {
        std::vector<int> ids;
        for (const auto& e : entries) ids.push_back(e.command);
        return ids;
    };
    const auto plain = commands(BuildContextEntries(scene.form.get(), false, false));
    EXPECT_EQ(std::count(plain.begin(), plain.end(), ui::kActionPaste), 0);
    const auto withPaste = commands(BuildContextEntries(scene.form.get(), true, false));
    EXPECT_EQ(std::count(withPaste.begin(), withPaste.end(), ui::kActionPaste), 1);
    const auto aligned = BuildContextEntries(scene.form.get(), false, true);
    // Taking the last eight entries below needs at least eight, or the iterator would run before
    // the beginning.
    ASSERT_GE(aligned.size(), 8u);
    const std::vector<ContextEntry> tail(aligned.end() - 8, aligned.end());
    // Command 0 marks the entry that starts each of the two groups, edges first and sizes second.
    EXPECT_EQ(commands(tail), (std::vector<int>{0, kAlignTop, kAlignBottom, kAlignLeft, kAlignRight, 0, kAlignWidth, kAlignHeight}));
    EXPECT_EQ(tail[1].text, "Align Top");
    EXPECT_EQ(tail[7].text, "Align Height");
    EXPECT_TRUE(BuildContextEntries(nullptr, true, false).empty());
}

}  // namespace
}  // namespace designers::test
