/*
 * Checks which tracker a point hits and how clicks, Tab and direct calls change the selection,
 * without a window. The scene builds a form with three controls and puts trackers over them, the
 * form's first and then the controls' in child order. The expected results depend on that order:
 * it settles overlaps, the Tab sequence and the order of the selected ids.
 */
#include <gtest/gtest.h>

#include "tracker_scene.h"

namespace designers::test {
namespace {

class Selection : public ::testing::Test {
protected:
    // Track must come after the adds, because it makes trackers for the children present at that
    // moment. A and b share the area from (30, 15) to (50, 22), which the hit tests use.
    void SetUp() override {
        a = scene.Add("PALM::Button", {10, 10, 50, 22});
        b = scene.Add("PALM::Button", {30, 15, 70, 27});  // overlaps a
        c = scene.Add("PALM::Label", {10, 100, 40, 111});
        scene.Track();
    }
    CControlTracker& tracker() { return scene.tracker; }
    TrackerScene scene;
    int a = 0, b = 0, c = 0;
};

// The form's tracker contains these points too, yet it is returned only where no control is hit,
// as at (100, 80). The point (200, 200) is outside the 160 by 160 form and hits nothing.
TEST_F(Selection, HitTestPrefersTheFrontOfTheListAndWithAltTheEnd) {
    EXPECT_EQ(tracker().HitTest({35, 18}, false).tracker->ObjectId(), a);
    EXPECT_EQ(tracker().HitTest({35, 18}, true).tracker->ObjectId(), b);
    EXPECT_EQ(tracker().HitTest({100, 80}, false).tracker->ObjectId(), scene.FormId());
    EXPECT_EQ(tracker().HitTest({100, 80}, true).tracker->ObjectId(), scene.FormId());
    EXPECT_EQ(tracker().HitTest({200, 200}, false).tracker, nullptr);
}

TEST_F(Selection, HandlesCountOnlyOnSelectedTrackersAndFollowTheObjectsMask) {
    // Left of and below the button's bottom-left corner: the form until the button is selected.
    EXPECT_EQ(tracker().HitTest({7, 24}, false).tracker->ObjectId(), scene.FormId());
    tracker().SelectObject(a);
    // The same point as before, 3 left of and 2 below the corner (10, 22), now belongs to the
    // button's bottom-left handle, code 3.
    const HitResult hit = tracker().HitTest({7, 24}, false);
    ASSERT_NE(hit.tracker, nullptr);
    EXPECT_EQ(hit.tracker->ObjectId(), a);
    EXPECT_EQ(hit.code, 3);
    // A menu bar offers no handles at all.
    const int bar = scene.Add("ui::MenuBar", {0, 0, 160, 15});
    tracker().AddRect(std::make_unique<CControlRect>(bar), true);
    tracker().SelectObject(bar);
    // One unit below the bar's bottom at 15, where a bottom handle would be if the bar had one.
    EXPECT_EQ(tracker().HitTest({80, 16}, false).code, kHitInside);  // the form's inside
}

TEST_F(Selection, ClickRules) {
    EXPECT_TRUE(tracker().OnLButtonDown({12, 12}, {}));  // a plain click drags
    // OnLButtonDown returns whether a drag began; that drag is ended here before the next click.
    tracker().EndDrag(false);
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{a});
    EXPECT_FALSE(tracker().OnLButtonDown({12, 102}, {.shift = true}));  // Shift adds, no drag
    EXPECT_EQ(tracker().SelectedIds(), (std::vector<int>{a, c}));
    EXPECT_FALSE(tracker().OnLButtonDown({12, 12}, {.ctrl = true}));  // Ctrl toggles, no drag
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{c});
    EXPECT_EQ(scene.RectOf(a), (ui::Rect{10, 10, 50, 22}));
    EXPECT_FALSE(tracker().OnLButtonDown({200, 200}, {.shift = true}));  // nothing there, Shift keeps
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{c});
    EXPECT_FALSE(tracker().OnLButtonDown({200, 200}, {}));  // nothing there clears
    EXPECT_TRUE(tracker().Selection().empty());
}

TEST_F(Selection, OnlySiblingsAreSelectedTogether) {
    // A child of the button, so not a sibling of the selected label. It needs its own tracker
    // because the scene's were made in SetUp.
    const int inner = scene.Add("PALM::Label", {12, 12, 20, 20}, scene.Object(a));
    tracker().AddRect(std::make_unique<CControlRect>(inner), true);
    tracker().SelectObject(c);
    EXPECT_FALSE(tracker().AddToSelection(tracker().FindRect(inner)));
    EXPECT_TRUE(tracker().Select(tracker().FindRect(inner)));  // told to the others, not added
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{c});
    EXPECT_FALSE(tracker().FindRect(inner)->IsSelected());
}

TEST_F(Selection, TabCyclesThroughTheFormAndShiftTabGoesBack) {
    tracker().SelectObject(c);
    tracker().SelectNext(false);  // from the last control to the form
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{scene.FormId()});
    tracker().SelectNext(true);  // back from the form to the last control
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{c});
    tracker().ClearSelection();
    tracker().SelectNext(false);  // nothing selected: the first control
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{a});
}

TEST_F(Selection, TabWithNothingShownDoesNothing) {
    tracker().RemoveAll();
    tracker().SelectNext(false);
    tracker().SelectNext(true);
    EXPECT_TRUE(tracker().Selection().empty());
}

TEST_F(Selection, SelectAllLeavesTheFormOutAndDeselectKeepsTheOrder) {
    tracker().SelectAll();
    EXPECT_EQ(tracker().SelectedIds(), (std::vector<int>{a, b, c}));
    // Deselect tells whether it removed something, so the second call for the same tracker returns
    // false.
    EXPECT_TRUE(tracker().Deselect(tracker().FindRect(b)));
    EXPECT_FALSE(tracker().Deselect(tracker().FindRect(b)));
    EXPECT_EQ(tracker().SelectedIds(), (std::vector<int>{a, c}));
    // The bounds enclose both rectangles: the right edge 50 comes from a, the bottom 111 from c.
    EXPECT_EQ(tracker().SelectionBounds(), (ui::Rect{10, 10, 50, 111}));
    // Removing an object's tracker takes it out of the selection too, so only c is left for
    // ClearSelection to count.
    tracker().RemoveObject(a);
    EXPECT_EQ(tracker().SelectedIds(), std::vector<int>{c});
    EXPECT_EQ(tracker().ClearSelection(), 1);
}

}  // namespace
}  // namespace designers::test
