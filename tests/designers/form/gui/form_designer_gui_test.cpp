/*
 * Drives the form designer with simulated mouse and keyboard input and checks the model, the undo
 * history, the selection and the calls logged by the recording bars. Input is handled by the event
 * loop, so a test waits for a visible effect before it checks the rest. Many tests take the undo
 * count before a gesture to show that it recorded one step or none. The window runs at zoom 2, so
 * client coordinates are twice the form's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "designer_fixture.h"
#include "kovra/designers/toolbox/toolbox_tools.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/workbench/options/options_observers.h"

namespace designers::test {
namespace {

using FormDesignerGui = DesignerGuiTest;

// The form's child of the class at exactly (x, y); null when none.
ui::Defined* ChildAt(ui::Defined& form, const std::string& typeName, int x, int y) {
    // Looks at direct children only and returns the first match in their order. TypeName() puts
    // "class " before the name, so callers pass the bare name.
    for (const auto& child : form.Children())
        if (ui::TypeName(child.get()) == "class " + typeName && child->GetProp(ui::kPropX).GetInt() == x &&
            child->GetProp(ui::kPropY).GetInt() == y)
            return child.get();
    return nullptr;
}

// Matches a whole logged call, arguments included, wherever it stands in the journal.
bool Journaled(const Journal& journal, const std::string& call) {
    return std::find(journal.begin(), journal.end(), call) != journal.end();
}

TEST_F(FormDesignerGui, AnArmedButtonDropsWhereTheFormWasClickedAndTheToolBoxGoesBackToNone) {
    ASSERT_TRUE(toolbox->ClickTool(0, 1));
    // Arming a second tool without using the first replaces it, so one click must drop a button
    // and no label.
    ASSERT_TRUE(toolbox->ClickTool(0, 3));
    ASSERT_NE(GetToolCursor(), nullptr);
    // Client (21, 33) halves, truncated, to the form point (10, 16), where the new button's corner
    // is expected.
    sim.MouseMove(Screen(designer, 21, 33));
    // Over the form the pointer is the armed tool's, the Button's that replaced the Label's.
    ASSERT_TRUE(guitest::WaitFor([this] { return designer->GetCursor().IsSameAs(*GetToolCursor()); }));
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([this] { return ChildAt(*Object(kMainForm), "PALM::Button", 10, 16) != nullptr; }));
    EXPECT_EQ(toolbox->GetSelectedTool(), 0);
    EXPECT_EQ(toolbox->SelectedTool(), 0);
    EXPECT_EQ(GetToolCursor(), nullptr);
    // The new control is selected in the designer.
    const int id = ChildAt(*Object(kMainForm), "PALM::Button", 10, 16)->Id();
    EXPECT_EQ(designer->Tracker().SelectedIds(), std::vector<int>{id});
}

TEST_F(FormDesignerGui, DraggingAControlMovesItAsOneUndoStepAndTheInspectorFollows) {
    // Makes the recording inspector report the OK button as its object, the one whose new position
    // the calls below carry.
    inspector.selected = kOkButton;
    const std::size_t steps = studio->UndoCount();
    // The OK button lies at (60, 140) in the form, (120, 280) in the window at zoom 2.
    Drag(designer, {130, 290}, {{140, 285}, {150, 270}});
    ASSERT_TRUE(guitest::WaitFor([this] { return RectOf(kOkButton).left == 70; }));
    // The press is at form point (65, 145) and the release at (75, 135), so the button moves by
    // (10, -10) and keeps its size of 40 by 12.
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{70, 130, 110, 142}));
    // The drag passes through two points but adds a single step.
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_TRUE(Journaled(journal, Call("insp", "PropertySet", "2=70")));
    EXPECT_TRUE(Journaled(journal, Call("insp", "PropertySet", "3=130")));
    studio->Undo();
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{60, 140, 100, 152}));
}

TEST_F(FormDesignerGui, EscapeDuringADragPutsTheControlBackAndRecordsNothing) {
    const std::size_t steps = studio->UndoCount();
    sim.MouseMove(Screen(designer, 130, 290));
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    sim.MouseMove(Screen(designer, 160, 250));
    // Thirty client pixels are 15 form pixels, so a left edge of 75 proves the drag is moving the
    // control before it is cancelled.
    ASSERT_TRUE(guitest::WaitFor([this] { return RectOf(kOkButton).left == 75; }));
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitFor([this] { return !designer->Tracker().IsDragging(); }));
    // The left button is still down after the cancel; its release must neither move the control
    // nor record a step.
    sim.MouseUp();
    guitest::Pump();
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{60, 140, 100, 152}));
    EXPECT_EQ(studio->UndoCount(), steps);
}

TEST_F(FormDesignerGui, TheRightButtonDuringADragCancelsItToo) {
    const std::size_t steps = studio->UndoCount();
    sim.MouseMove(Screen(designer, 130, 290));
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    sim.MouseMove(Screen(designer, 160, 250));
    ASSERT_TRUE(guitest::WaitFor([this] { return RectOf(kOkButton).left == 75; }));
    // The right button goes down while the left is still held, and both are released afterwards so
    // that no button stays pressed for later tests.
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([this] { return !designer->Tracker().IsDragging(); }));
    sim.MouseUp(wxMOUSE_BTN_RIGHT);
    sim.MouseUp();
    guitest::Pump();
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{60, 140, 100, 152}));
    EXPECT_EQ(studio->UndoCount(), steps);
}

TEST_F(FormDesignerGui, ALostCaptureEndsTheDragWhereTheLastStepPutIt) {
    const std::size_t steps = studio->UndoCount();
    sim.MouseMove(Screen(designer, 130, 290));
    guitest::Pump();
    sim.MouseDown();
    guitest::Pump();
    sim.MouseMove(Screen(designer, 150, 270));
    ASSERT_TRUE(guitest::WaitFor([this] { return RectOf(kOkButton).left == 70; }));
    wxMouseCaptureLostEvent lost(designer->GetId());
    lost.SetEventObject(designer);
    // ProcessEvent() runs the handler before it returns, so the drag state can be checked without
    // waiting.
    designer->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(designer->Tracker().IsDragging());
    sim.MouseUp();
    guitest::Pump();
    // Unlike Escape, a lost capture keeps the last position and records it; the later button
    // release adds no second step.
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{70, 130, 110, 142}));
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

TEST_F(FormDesignerGui, ClicksHitTheControlUnderTheMouseEvenWhenTheyWouldSnapOffIt) {
    designer->SetDrawGrid(true);
    designer->SetSnapToGrid(true);
    // Selects another control first, so that waiting for the OK button proves that the click
    // selected it.
    designer->ShowObject(kTitleLabel);
    // Form point (99, 151) lies on the OK button's last row; snapped it would be (96, 152).
    sim.MouseMove(Screen(designer, 198, 302));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([this] { return designer->Tracker().SelectedIds() == std::vector<int>{kOkButton}; }));
    // The left edge 60 is no multiple of 8, so this also shows that a click with snapping on does
    // not pull the control onto the grid.
    EXPECT_EQ(RectOf(kOkButton), (ui::Rect{60, 140, 100, 152}));
}

TEST_F(FormDesignerGui, ThreeRightArrowsMoveByThreeAsOneUndoStep) {
    designer->ShowObject(kTitleLabel);
    const ui::Rect start = RectOf(kTitleLabel);
    const std::size_t steps = studio->UndoCount();
    Focus(designer);
    for (int i = 0; i < 3; ++i) sim.Char(WXK_RIGHT);
    // Waiting for the full distance makes sure all three keys were handled before the undo steps
    // are counted.
    ASSERT_TRUE(guitest::WaitFor([&] { return RectOf(kTitleLabel).left == start.left + 3; }));
    EXPECT_EQ(RectOf(kTitleLabel).top, start.top);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    studio->Undo();
    // A label's width comes from its text, which the snapshot measures afresh.
    EXPECT_EQ(RectOf(kTitleLabel).left, start.left);
    EXPECT_EQ(RectOf(kTitleLabel).top, start.top);
}

// Tab wraps from the last tracker to the form, and Shift+Tab goes back the same way.
TEST_F(FormDesignerGui, TabFromTheLastControlSelectsTheForm) {
    const int last = designer->Tracker().Trackers().back()->ObjectId();
    designer->ShowObject(last);
    Focus(designer);
    sim.Char(WXK_TAB);
    ASSERT_TRUE(guitest::WaitFor([this] { return designer->Tracker().SelectedIds() == std::vector<int>{kMainForm}; }));
    sim.Char(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return designer->Tracker().SelectedIds() == std::vector<int>{last}; }));
}

TEST_F(FormDesignerGui, CopyAndPasteOfTwoControlsLandsThemOffTheOriginalsAsOneUndoStep) {
    designer->ShowObject(kTitleLabel);
    // Select() adds to the selection that ShowObject() made, as the assertion on both ids
    // confirms.
    designer->Tracker().Select(designer->Tracker().FindRect(kNameField));
    ASSERT_EQ(designer->Tracker().SelectedIds(), (std::vector<int>{kTitleLabel, kNameField}));
    ASSERT_TRUE(designer->CanCopy());
    designer->Copy();
    ASSERT_TRUE(designer->CanPaste());
    const std::size_t steps = studio->UndoCount();
    const std::size_t children = Object(kMainForm)->Children().size();
    designer->Paste();
    EXPECT_EQ(Object(kMainForm)->Children().size(), children + 2);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    ui::Defined* label = ChildAt(*Object(kMainForm), "PALM::Label", 15, 25);
    ui::Defined* field = ChildAt(*Object(kMainForm), "PALM::Field", 15, 65);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(field, nullptr);
    // The selection moves from the originals to the copies, in the order in which they were
    // copied.
    EXPECT_EQ(designer->Tracker().SelectedIds(), (std::vector<int>{label->Id(), field->Id()}));
    // Every pasted control was announced to the trees.
    EXPECT_TRUE(Journaled(journal, Call("res", "UpdateParentBranch", label->Id())));
    EXPECT_TRUE(Journaled(journal, Call("res", "UpdateParentBranch", field->Id())));
}

TEST_F(FormDesignerGui, APlainClickMovesNothingThatLiesBeyondWhereADragMayTakeIt) {
    // A form moved right by a typed X reaches past the 160 x 160 screen, a control past its
    // form's right edge; a click on the form's title bar, or on the control, selects it and leaves
    // it where it is.
    const struct {
        const char* what;
        int id;
        int x;
        ui::Point click;  // in the form, where nothing else lies
    } cases[] = {{"the form's title bar", kMainForm, 10, {90, 3}}, {"the control", kOkButton, 140, {145, 145}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is changed directly, past the designer, so SyncRects() has to bring the
        // tracker's rectangles up to date before the click.
        Object(c.id)->SetInt(ui::kPropX, c.x);
        designer->SyncRects();
        designer->Tracker().ClearSelection();
        guitest::Pump();
        // The form, 160 wide, now ends at 170, and in the second case the button, 40 wide, ends at
        // 180. Keeping either within its limits on a mere press would shift it.
        const ui::Rect before = RectOf(c.id);
        const std::size_t steps = studio->UndoCount();
        guitest::ClickAt(Screen(designer, c.click.x * 2, c.click.y * 2));
        ASSERT_TRUE(guitest::WaitFor([&] { return designer->Tracker().SelectedIds() == std::vector<int>{c.id}; }));
        // A press may begin a drag, so the position is compared only after any drag has ended.
        ASSERT_TRUE(guitest::WaitFor([&] { return !designer->Tracker().IsDragging(); }));
        guitest::Pump();
        EXPECT_EQ(RectOf(c.id), before);
        EXPECT_EQ(Object(c.id)->GetProp(ui::kPropX).GetInt(), c.x);
        EXPECT_EQ(studio->UndoCount(), steps);
    }
    // A drag still stops at the edge: the form dragged by one pixel comes back onto the screen.
    Drag(designer, {180, 6}, {{182, 6}});
    // Two client pixels ask for a left edge of 11, but a form as wide as the screen fits only at
    // 0.
    ASSERT_TRUE(guitest::WaitFor([this] { return RectOf(kMainForm).left == 0; })) << RectOf(kMainForm).left;
}

TEST_F(FormDesignerGui, DeleteRemovesTheSelectionAsOneUndoStep) {
    designer->ShowObject(kTitleLabel);
    designer->Tracker().Select(designer->Tracker().FindRect(kNameField));
    const std::size_t steps = studio->UndoCount();
    Focus(designer);
    sim.Char(WXK_DELETE);
    // Object() gives null once an id has left the project, so this waits until both controls are
    // gone.
    ASSERT_TRUE(guitest::WaitFor([this] { return !Object(kTitleLabel) && !Object(kNameField); }));
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    studio->Undo();
    EXPECT_NE(Object(kTitleLabel), nullptr);
    EXPECT_NE(Object(kNameField), nullptr);
}

// Here no drag is running, so Escape disarms the tool, although the key goes to the designer and
// not to the toolbox.
TEST_F(FormDesignerGui, EscapeInTheDesignerPutsTheToolBoxBackOnNoneWithoutItsFocus) {
    toolbox->ClickTool(0, 5);
    Focus(designer);
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitFor([this] { return toolbox->GetSelectedTool() == 0; }));
    EXPECT_EQ(GetToolCursor(), nullptr);
}

TEST_F(FormDesignerGui, ZoomAndGridComeFromTheProfileAndTheOptionsWithSaneValues) {
    // A stored zoom of 0 must come up as 1, since client positions are divided by the zoom.
    GetProfile().WriteInt("UserPreference", "ZoomFormDesign", 0);
    auto* other = new CFormDesignerBar(frame);
    EXPECT_EQ(other->Zoom(), 1);
    other->SetZoom(3);
    other->Destroy();
    guitest::Pump();
    // The default passed here is 0, so reading 3 shows that the other designer's zoom was really
    // stored.
    EXPECT_EQ(GetProfile().ReadInt("UserPreference", "ZoomFormDesign", 0), 3);

    auto options = studio->GetOptions();
    // A project may have no options yet, in which case they are created and fetched again.
    if (!options) {
        studio->CreateOptions();
        options = studio->GetOptions();
    }
    ASSERT_TRUE(options);
    options->SetBool(kOptGridEnable, true);
    options->SetBool(kOptGridSnap, true);
    options->SetInt(kOptGridWidth, 0);
    options->SetInt(kOptGridHeight, -3);
    designer->ReadGridOptions();
    // The width of 0 and the height of -3 each fall back to 8.
    EXPECT_EQ(designer->GetGridSize(), (ui::Size{8, 8}));
    EXPECT_TRUE(designer->GetDrawGrid());
    // Clicks snap now; hit tests still take the raw point.
    const FormPoints p = designer->ToForm(wxPoint(26, 26));
    // Client 26 is form point 13, which snaps to 16 in a cell of 8; the raw point stays 13 for
    // finding the control under the mouse.
    EXPECT_EQ(p.snapped, (ui::Point{16, 16}));
    EXPECT_EQ(p.raw, (ui::Point{13, 13}));

    // The options dialog's OK reaches the designer too.
    options->SetBool(kOptGridEnable, false);
    options->SetInt(kOptGridWidth, 5);
    options->SetInt(kOptGridHeight, 0);
    workbench::ApplyEditorOptions(*options);
    EXPECT_FALSE(designer->GetDrawGrid());
    // Each side is checked by itself: the width of 5 is kept while the height of 0 becomes 8.
    EXPECT_EQ(designer->GetGridSize(), (ui::Size{5, 8}));
}

TEST_F(FormDesignerGui, ReloadAfterUndoShowsTheFormAgainOrClearsWhenItIsGone) {
    designer->Reload();
    EXPECT_EQ(designer->ShownFormId(), kMainForm);
    // More than one tracker means that the form's controls are back as well as the form.
    EXPECT_GT(designer->Tracker().Trackers().size(), 1u);
    designer->Clear();
    EXPECT_EQ(designer->ShownFormId(), 0);
    // Clear() also forgets which form was shown, so a later reload has nothing to bring back and
    // the id stays 0.
    designer->Reload();
    EXPECT_EQ(designer->ShownFormId(), 0);
}

}  // namespace
}  // namespace designers::test
