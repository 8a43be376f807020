/*
 * Drives the tracker as the mouse would: OnLButtonDown picks what is grabbed, DragTo changes the
 * objects while the button is down, and EndDrag keeps or undoes the result. The tests compare the
 * objects' own rectangles and, in places, the copies the tracker holds, which must agree after a
 * drag or a refresh.
 */
#include <gtest/gtest.h>

#include "kovra/model/core/interfaces.h"
#include "tracker_scene.h"

namespace designers::test {
namespace {

class Drag : public ::testing::Test {
protected:
    void SetUp() override {
        button = scene.Add("PALM::Button", {10, 10, 50, 22});
        scene.Track();
    }
    TrackerScene scene;
    int button = 0;
};

TEST_F(Drag, TheObjectFollowsTheMouseLive) {
    // Pressed at (12, 12) and moved to (20, 15), the button shifts by 8 and 3, from (10, 10) to
    // (18, 13).
    ASSERT_TRUE(scene.tracker.OnLButtonDown({12, 12}, {}));
    EXPECT_TRUE(scene.tracker.DragTo({20, 15}));
    EXPECT_EQ(scene.RectOf(button), (ui::Rect{18, 13, 58, 25}));
    // The pointer has not moved since the last call, so nothing changes and DragTo says so.
    EXPECT_FALSE(scene.tracker.DragTo({20, 15}));
    const DragOutcome outcome = scene.tracker.EndDrag(false);
    EXPECT_TRUE(outcome.moved);
    EXPECT_EQ(outcome.objectId, button);
    EXPECT_EQ(scene.tracker.FindRect(button)->Rect(), (ui::Rect{18, 13, 58, 25}));
}

TEST_F(Drag, CancelPutsTheObjectAndItsChildrenBack) {
    const int inner = scene.Add("PALM::Label", {12, 12, 20, 20}, scene.Object(button));
    ASSERT_TRUE(scene.tracker.OnLButtonDown({12, 12}, {}));
    scene.tracker.DragTo({40, 50});
    // The child shifts by the same 28 and 38 as the button it belongs to.
    EXPECT_EQ(scene.RectOf(inner), (ui::Rect{40, 50, 48, 58}));
    const DragOutcome outcome = scene.tracker.EndDrag(true);
    EXPECT_FALSE(outcome.moved);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(scene.RectOf(button), (ui::Rect{10, 10, 50, 22}));
    EXPECT_EQ(scene.RectOf(inner), (ui::Rect{12, 12, 20, 20}));
}

TEST_F(Drag, ADragBackToTheStartHasNotMoved) {
    ASSERT_TRUE(scene.tracker.OnLButtonDown({12, 12}, {}));
    scene.tracker.DragTo({30, 30});
    scene.tracker.DragTo({12, 12});
    // What counts is the final position against the start, not whether the object moved in
    // between.
    EXPECT_FALSE(scene.tracker.EndDrag(false).moved);
}

TEST_F(Drag, ResizingWithAHandle) {
    scene.tracker.SelectObject(button);
    ASSERT_TRUE(scene.tracker.OnLButtonDown({51, 23}, {}));  // bottom-right handle
    scene.tracker.DragTo({61, 33});
    scene.tracker.EndDrag(false);
    // The pointer went 10 right and 10 down, so only the right and bottom edges move, from 50 to
    // 60 and from 22 to 32.
    EXPECT_EQ(scene.RectOf(button), (ui::Rect{10, 10, 60, 32}));
}

TEST_F(Drag, TheFormStopsAtTheScreenEdgeAndItsControlsFollowIt) {
    dynamic_cast<ui::IDrawable&>(*scene.form).SetRect({0, 20, 100, 120});
    // The form was resized behind the tracker's back, so its rectangles are brought up to date
    // before the press is tested against them.
    scene.tracker.SyncRects();
    ASSERT_TRUE(scene.tracker.OnLButtonDown({90, 100}, {}));
    scene.tracker.DragTo({190, 110});  // far past the right edge
    scene.tracker.EndDrag(false);
    // The pointer asks for 100 to the right, but the form stops after 60, with its right edge at
    // 160. The 10 down are applied in full, and the button shifts by the same 60 and 10.
    EXPECT_EQ(scene.RectOf(scene.FormId()), (ui::Rect{60, 30, 160, 130}));
    EXPECT_EQ(scene.RectOf(button), (ui::Rect{70, 20, 110, 32}));
}

TEST_F(Drag, TheMenuDesignerDoesNotDragItsBar) {
    // The press still selects the form, but false tells the caller that no drag has begun.
    ASSERT_FALSE(scene.tracker.OnLButtonDown({100, 100}, {100, 100}, {}, false));
    EXPECT_EQ(scene.tracker.SelectedIds(), std::vector<int>{scene.FormId()});
}

}  // namespace
}  // namespace designers::test

namespace designers::test {
namespace {

TEST(RefreshObject, AnObjectMovedElsewhereMovesItsChildrenOnce) {
    TrackerScene scene;
    const int outer = scene.Add("PALM::Button", {10, 10, 50, 30});
    const int inner = scene.Add("PALM::Label", {12, 12, 20, 20}, scene.Object(outer));
    scene.Track();
    ui::Defined* moved = scene.Object(outer);
    ui::SetParentRelativeCoord(moved, ui::kPropX, ui::GetParentRelativeCoord(moved, ui::kPropX) + 20);  // as the inspector writes it
    scene.tracker.RefreshObject(outer);
    // Moved once by 20, the child goes from 12 to 32; a second shift would put it at 52.
    EXPECT_EQ(scene.RectOf(inner), (ui::Rect{32, 12, 40, 20}));
    EXPECT_EQ(scene.tracker.FindRect(outer)->Rect(), (ui::Rect{30, 10, 70, 30}));
}

}  // namespace
}  // namespace designers::test
