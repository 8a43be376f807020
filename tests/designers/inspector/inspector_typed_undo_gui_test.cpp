// The real main frame with the sample project and okButton in the inspector: Undo while a row's
// editor holds a typed value gives the typing up, from Ctrl+Z, Alt+Backspace, the Edit menu or
// the button of the Standard toolbar or of one of the developer's own; the row shows its value
// again and nothing is recorded, so no Redo brings the thrown-away value back as a step. Redo
// waits while a value is typed, from its key or a toolbar; in the editor that gave the typing up
// it brings the typing back, not taken yet. With nothing typed, both are the project's.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <optional>
#include <string>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "kovra/project/profile.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

// How the developer asks for Undo while the row's editor has the keys.
enum class UndoRoad { CtrlZ, AltBackspace, EditMenu, StandardToolbar, OwnToolbar };

// The toolbars that show Undo and Redo: the Standard one (the toolkit's buttons) and one of the
// developer's own (drawn by wx).
enum class Toolbar { Standard, Own };

const char* NameOf(UndoRoad road) {
    switch (road) {
    case UndoRoad::CtrlZ: return "Ctrl+Z";
    case UndoRoad::AltBackspace: return "Alt+Backspace";
    case UndoRoad::EditMenu: return "Edit > Undo";
    case UndoRoad::StandardToolbar: return "the Standard toolbar's Undo";
    case UndoRoad::OwnToolbar: return "Undo on a toolbar of the developer's own";
    }
    return "";
}

class TypedUndo : public frametest::FrameTest {
protected:
    void SetUp() override {
        designers::RegisterDesignerBars();
        // Undo and Redo on a toolbar of the developer's own too.
        workbench::UserToolbarList toolbars;
        toolbars.Add("Undo Bar");
        toolbars.AddCommand(0, workbench::cmd::kEditUndo);
        toolbars.AddCommand(0, workbench::cmd::kEditRedo);
        toolbars.Save(GetProfile());
        MakeFrame();
        frame->Raise();
        MakeSample();
        auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        ASSERT_TRUE(resources && inspector_);
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button_));
        guitest::ClickAt(treetest::ItemPoint(resources->Tree(), button_));
        ASSERT_TRUE(guitest::WaitFor([&] { return inspector_->GetObjectId() == button_; }));
        width_ = Prop(ui::kPropW);
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    std::string EditorText() { return inspectortest::EditorText(Grid()); }
    std::string Prop(int propId) { return studio->GetPtr(button_)->GetProp(propId).ToString(); }
    std::string Wider(int by) { return std::to_string(std::stoi(width_) + by); }

    // Opens the row's editor with the mouse and types the text over its value, without Return.
    void Type(int propId, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(Grid(), Grid().RowOfProperty(propId), text));
        controls::ForgetShownInputErrors();
    }

    void Undo(UndoRoad road) {
        wxUIActionSimulator sim;
        switch (road) {
        case UndoRoad::CtrlZ: sim.Char('z', wxMOD_CONTROL); break;
        case UndoRoad::AltBackspace: sim.Char(WXK_BACK, wxMOD_ALT); break;
        case UndoRoad::EditMenu: {
            // The Edit menu opened with its key; Undo is its first entry.
            guitest::PopupChooser chooser(*frame, 0);
            sim.Char('e', wxMOD_ALT);
            EXPECT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
            if (!chooser.Shown().empty()) EXPECT_EQ(chooser.Shown().front(), "&Undo\tCtrl+Z");
            break;
        }
        case UndoRoad::StandardToolbar: ClickTool(Toolbar::Standard, workbench::cmd::kEditUndo); break;
        case UndoRoad::OwnToolbar: ClickTool(Toolbar::Own, workbench::cmd::kEditUndo); break;
        }
        guitest::Pump();
    }

    // A click in the middle of the command's button, whether the button is enabled or not.
    void ClickTool(Toolbar which, int command) {
        const int id = frame->WxIdOf(command);
        std::optional<wxPoint> at;
        const wxAuiToolBar* bar = which == Toolbar::Standard ? frame->StandardToolbar() : frame->UserToolbars().Bar(0);
        ASSERT_NE(bar, nullptr);
        at = guitest::ToolPoint(*bar, id);
        ASSERT_TRUE(at.has_value()) << "the button is not in view";
        guitest::ClickAt(*at);
    }

    // Redo, as offered in the Edit menu while the keys are where they are.
    bool RedoOffered() {
        wxMenuItem* redo = frame->GetMenuBar()->FindItem(frame->WxIdOf(workbench::cmd::kEditRedo));
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return redo && redo->IsEnabled();
    }

    designers::CPropertiesViewBar* inspector_ = nullptr;
    int button_ = 0;
    std::string width_;
};

// A value typed and given up by each road: the row and the model keep their value, the undo and
// redo lists are as they were, and the keys stay in the row, a number row's or the Text row's.
TEST_F(TypedUndo, UndoGivesUpTheTypedValueWithoutAStep) {
    // One step to redo, so that a step taken by mistake would show as a lost redo.
    Type(ui::kPropW, Wider(5));
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == Wider(5); })) << Prop(ui::kPropW);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == width_; })) << Prop(ui::kPropW);
    ASSERT_EQ(studio->RedoCount(), 1u);
    const std::size_t steps = studio->UndoCount();
    const std::string text = Prop(ui::kPropText);

    struct Case {
        UndoRoad road;
        int propId;
        std::string typed, kept;
    };
    const Case cases[] = {{UndoRoad::CtrlZ, ui::kPropW, Wider(10), width_},
                          {UndoRoad::AltBackspace, ui::kPropW, Wider(10), width_},
                          {UndoRoad::EditMenu, ui::kPropText, "Later", text},
                          {UndoRoad::EditMenu, ui::kPropW, Wider(10), width_},
                          {UndoRoad::StandardToolbar, ui::kPropW, Wider(10), width_},
                          {UndoRoad::OwnToolbar, ui::kPropW, Wider(10), width_},
                          {UndoRoad::OwnToolbar, ui::kPropText, "Later", text}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.road));
        Type(c.propId, c.typed);
        if (HasFatalFailure()) return;
        Undo(c.road);
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept; })) << EditorText();
        EXPECT_TRUE(Grid().IsEditorFocused());
        EXPECT_EQ(Prop(c.propId), c.kept);
        EXPECT_EQ(studio->UndoCount(), steps);
        EXPECT_EQ(studio->RedoCount(), 1u);
        EXPECT_TRUE(controls::ShownInputErrors().empty());

        // The step undone before is still the one Redo brings back, not the typed value (a step
        // taken of the typing and undone would leave the same counts), once the keys left the
        // row's editor, where Redo would bring the typing back.
        sim.Char(WXK_ESCAPE);
        ASSERT_TRUE(guitest::WaitFor([&] { return !Grid().IsEditorFocused(); }));
        sim.Char('y', wxMOD_CONTROL);
        EXPECT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == Wider(5); })) << Prop(ui::kPropW);
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().RowOfProperty(ui::kPropW)->GetValueAsString() == Wider(5); }));
        EXPECT_EQ(Prop(ui::kPropText), text);
        // With nothing typed Ctrl+Z is the project's Undo again.
        sim.Char('z', wxMOD_CONTROL);
        EXPECT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == width_; })) << Prop(ui::kPropW);
        EXPECT_EQ(studio->RedoCount(), 1u);
    }
}

// A value the row would refuse is given up the same way: no balloon, the row's own name back.
TEST_F(TypedUndo, UndoGivesUpARefusedValueWithoutABalloon) {
    const std::size_t steps = studio->UndoCount();
    Type(ui::kPropName, "welcomeLabel");
    Undo(UndoRoad::CtrlZ);
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "okButton"; })) << EditorText();
    guitest::Pump();
    EXPECT_TRUE(controls::ShownInputErrors().empty()) << controls::ShownInputErrors().back().text;
    EXPECT_TRUE(Grid().IsEditorFocused());
    EXPECT_EQ(Prop(ui::kPropName), "okButton");
    EXPECT_EQ(studio->UndoCount(), steps);
}

// While a value is typed Redo waits: Ctrl+Y neither takes the typed value as a step (which would
// empty the redo list) nor throws it away. Given up, the typing leaves Redo as it was.
TEST_F(TypedUndo, RedoWaitsWhileAValueIsTyped) {
    Type(ui::kPropW, Wider(5));
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == Wider(5); })) << Prop(ui::kPropW);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == width_; })) << Prop(ui::kPropW);
    const std::size_t steps = studio->UndoCount();

    Type(ui::kPropW, Wider(10));
    EXPECT_FALSE(RedoOffered());
    // Ctrl+Y, and a click on Redo on either toolbar, where it shows disabled.
    const std::function<void()> redoes[] = {[&] { sim.Char('y', wxMOD_CONTROL); },
                                            [&] { ClickTool(Toolbar::Standard, workbench::cmd::kEditRedo); },
                                            [&] { ClickTool(Toolbar::Own, workbench::cmd::kEditRedo); }};
    for (const auto& redo : redoes) {
        redo();
        guitest::Pump();
        EXPECT_EQ(EditorText(), Wider(10));
        EXPECT_TRUE(Grid().IsEditorFocused());
        EXPECT_EQ(Prop(ui::kPropW), width_);
        EXPECT_EQ(studio->UndoCount(), steps);
        EXPECT_EQ(studio->RedoCount(), 1u);
    }

    // Typed back to the row's value, the text is no change: Redo is there again.
    sim.Char('A', wxMOD_CONTROL);
    sim.Text(width_.c_str());
    ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == width_; })) << EditorText();
    EXPECT_TRUE(guitest::WaitFor([&] { return RedoOffered(); }));
    sim.Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == Wider(5); })) << Prop(ui::kPropW);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

// Undo gives the typing up at once; Ctrl+Y or Ctrl+Shift+Z in the same open editor gives it back,
// still not taken (a refused one is refused again at Return), as a text field's redo would. New
// typing, or the keys leaving the editor, end that: Redo is the project's again.
TEST_F(TypedUndo, RedoInTheRowBringsBackTheTypingUndoGaveUp) {
    struct Case {
        const char* redo;
        int propId;
        std::string typed, kept;
        bool refused;
    };
    const Case cases[] = {{"ctrl+y", ui::kPropText, "Go now and then some more", Prop(ui::kPropText), false},
                          {"ctrl+shift+z", ui::kPropName, "welcomeLabel", "okButton", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redo);
        const std::size_t steps = studio->UndoCount();
        Type(c.propId, c.typed);
        if (HasFatalFailure()) return;
        Undo(UndoRoad::CtrlZ);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept; })) << EditorText();
        EXPECT_TRUE(RedoOffered());
        ASSERT_EQ(std::system((std::string("xdotool key ") + c.redo).c_str()), 0);
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == c.typed; })) << EditorText();
        EXPECT_TRUE(Grid().IsEditorFocused());
        EXPECT_TRUE(inspector_->HasPendingEdit());
        EXPECT_EQ(Prop(c.propId), c.kept);
        EXPECT_EQ(studio->UndoCount(), steps);
        EXPECT_EQ(studio->RedoCount(), 0u);

        // Given up again, then typed over: the new typing ends what could come back.
        Undo(UndoRoad::CtrlZ);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept; })) << EditorText();
        wxUIActionSimulator sim;
        sim.Char(WXK_END);
        sim.Text("X");
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept + "X"; })) << EditorText();
        sim.Char(WXK_BACK);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept; })) << EditorText();
        sim.Char('y', wxMOD_CONTROL);
        guitest::Pump();
        EXPECT_EQ(EditorText(), c.kept);

        // Brought back once more, Return takes it as one step, or refuses it with the balloon.
        Type(c.propId, c.typed);
        Undo(UndoRoad::CtrlZ);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept; })) << EditorText();
        sim.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == c.typed; })) << EditorText();
        sim.Char(WXK_RETURN);
        if (c.refused) {
            EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
            EXPECT_EQ(EditorText(), c.typed);
            EXPECT_EQ(Prop(c.propId), c.kept);
            sim.Char(WXK_ESCAPE);
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == c.kept; })) << EditorText();
        } else {
            EXPECT_TRUE(guitest::WaitFor([&] { return Prop(c.propId) == c.typed; })) << Prop(c.propId);
            EXPECT_EQ(studio->UndoCount(), steps + 1);
        }
    }
}

}  // namespace
