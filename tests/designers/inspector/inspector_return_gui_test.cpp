// The real main frame with the sample project: a value taken with Return leaves its row as a
// text row is left, whatever the row holds, while the form designer follows the change; the value
// stays selected, what is typed next replaces it in that row's editor, and Home, End and the
// arrows move the editor's caret. A click on a control in the designer takes a typed value and
// picks the control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/editor/source_documents.h"
#include "tests/designers/form/form_point.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

class InspectorReturn : public frametest::FrameTest {
protected:
    static wxPoint ValuePoint(designers::CPropertiesList& grid, wxPGProperty* row) {
        return inspectortest::ValuePoint(grid, row);
    }
    static wxTextCtrl* Editor(designers::CPropertiesList& grid) {
        return wxDynamicCast(grid.GetEditorControl(), wxTextCtrl);
    }
    static std::string EditorText(designers::CPropertiesList& grid) {
        return Editor(grid) ? Editor(grid)->GetValue().utf8_string() : "no editor";
    }
    static bool ShowsAllSelected(wxTextCtrl& editor) {
        long from = 0, to = 0;
        editor.GetSelection(&from, &to);
        return from == 0 && to == editor.GetLastPosition() && to > 0;
    }
    // The sample's welcome label picked in the Project tree, shown in the inspector.
    designers::CPropertiesViewBar& InspectWelcomeLabel(int& label) {
        designers::RegisterDesignerBars();
        workbench::CMainFrame& main = MakeFrame();
        main.Raise();
        MakeSample();
        auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        auto* inspector = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        EXPECT_TRUE(resources && inspector);
        EXPECT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("welcomeLabel", &label));
        guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label));
        EXPECT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == label; }));
        return *inspector;
    }
};

TEST_F(InspectorReturn, ANumberRowIsLeftAsATextRowIsAndTabGoesOnToTheNextRow) {
    designers::RegisterDesignerBars();
    workbench::CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    auto* inspector = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
    ASSERT_TRUE(resources && inspector);
    int label = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("welcomeLabel", &label));
    guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label));
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == label; }));
    designers::CPropertiesList& grid = inspector->Grid();
    ui::Defined& object = *studio->GetPtr(label);

    const struct {
        int propId;
        const char* typed;
    } rows[] = {{ui::kPropText, "hello"}, {ui::kPropX, "40"}};
    wxUIActionSimulator sim;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        wxPGProperty* row = grid.RowOfProperty(r.propId);
        ASSERT_NE(row, nullptr);
        guitest::ClickAt(ValuePoint(grid, row), true);
        ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
        sim.Char('A', wxMOD_CONTROL);
        sim.Text(r.typed);
        ASSERT_TRUE(guitest::WaitFor([&] { return Editor(grid) && Editor(grid)->GetValue() == r.typed; }));
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return object.GetProp(r.propId).ToString() == r.typed; }))
            << object.GetProp(r.propId).ToString();
        // The designer follows the change; then the row is left with its value on show, all of it
        // selected, as the next key replaces it; the keys are with the grid.
        guitest::Pump();
        wxTextCtrl* editor = Editor(grid);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetValue(), r.typed);
        EXPECT_TRUE(ShowsAllSelected(*editor)) << editor->GetStringSelection();
        EXPECT_FALSE(grid.IsEditorFocused());
        EXPECT_TRUE(grid.HasFocus());
    }
    // Tab from there opens the next row's editor, the digits typed are its value.
    sim.Char(WXK_TAB);
    ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == grid.RowOfProperty(ui::kPropY) && grid.IsEditorFocused(); }));
    sim.Text("9");
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return object.GetProp(ui::kPropY).ToString() == "9"; }))
        << object.GetProp(ui::kPropY).ToString();
    EXPECT_EQ(object.GetProp(ui::kPropX).ToString(), "40");
}

TEST_F(InspectorReturn, TypingRightAfterReturnGoesIntoTheSameRowAndIsTakenOnceByTheNextReturn) {
    int label = 0;
    designers::CPropertiesViewBar& inspector = InspectWelcomeLabel(label);
    ASSERT_NE(label, 0);
    designers::CPropertiesList& grid = inspector.Grid();
    ui::Defined& object = *studio->GetPtr(label);
    wxUIActionSimulator sim;

    // Each step: the keys typed, then Return; the value the row then holds. The first step of a
    // row types into the editor a click opened; every later one straight after the Return before,
    // which left the value selected: what is typed replaces it.
    const struct {
        int propId;
        bool selectAll;
        const char* typed;
        const char* taken;
    } steps[] = {
        {ui::kPropText, true, "hello", "hello"},
        {ui::kPropText, false, "you", "you"},
        {ui::kPropText, true, "bye", "bye"},
        {ui::kPropX, true, "4", "4"},
        {ui::kPropX, false, "40", "40"},
        {ui::kPropX, true, "2", "2"},
        {ui::kPropX, false, "25", "25"},
    };
    int openRow = -1;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.typed) + " -> " + s.taken);
        wxPGProperty* row = grid.RowOfProperty(s.propId);
        ASSERT_NE(row, nullptr);
        if (openRow != s.propId) {
            guitest::ClickAt(ValuePoint(grid, row), true);
            ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
            openRow = s.propId;
        } else {
            // Left with the keys at the grid by the Return before.
            ASSERT_TRUE(grid.HasFocus());
        }
        const std::size_t undoSteps = studio->UndoCount();
        if (s.selectAll) sim.Char('A', wxMOD_CONTROL);
        sim.Text(s.typed);
        ASSERT_TRUE(guitest::WaitFor([&] { return Editor(grid) && Editor(grid)->GetValue() == s.taken; }))
            << (Editor(grid) ? Editor(grid)->GetValue().utf8_string() : "no editor");
        EXPECT_EQ(grid.GetSelection(), row);
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return object.GetProp(s.propId).ToString() == s.taken; }))
            << object.GetProp(s.propId).ToString();
        guitest::Pump();
        // Taken once: one undo step, and the keys are at the grid again.
        EXPECT_EQ(studio->UndoCount(), undoSteps + 1);
        EXPECT_TRUE(grid.HasFocus());
    }

    // Escape after typing there puts the row's value back, and nothing is taken.
    const std::size_t undoSteps = studio->UndoCount();
    sim.Text("9");
    ASSERT_TRUE(guitest::WaitFor([&] { return Editor(grid) && Editor(grid)->GetValue() == "9"; }));
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitFor([&] { return Editor(grid) && Editor(grid)->GetValue() == "25"; }));
    sim.Char(WXK_RETURN);
    guitest::Pump();
    EXPECT_EQ(object.GetProp(ui::kPropX).ToString(), "25");
    EXPECT_EQ(studio->UndoCount(), undoSteps);
}

TEST_F(InspectorReturn, AValueLeftSelectedByReturnIsReplacedByTheNextKey) {
    int label = 0;
    designers::CPropertiesViewBar& inspector = InspectWelcomeLabel(label);
    ASSERT_NE(label, 0);
    designers::CPropertiesList& grid = inspector.Grid();
    ui::Defined& object = *studio->GetPtr(label);
    wxUIActionSimulator sim;

    // A click opens the row's editor with its value selected. Return takes nothing new, and the
    // value stays selected: the key typed next replaces it, as in any text box.
    const struct {
        int propId;
        const char* typed;
    } rows[] = {{ui::kPropY, "8"}, {ui::kPropName, "Z"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        wxPGProperty* row = grid.RowOfProperty(r.propId);
        ASSERT_NE(row, nullptr);
        const std::string before = object.GetProp(r.propId).ToString();
        guitest::ClickAt(ValuePoint(grid, row), true);
        ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
        ASSERT_TRUE(ShowsAllSelected(*Editor(grid))) << EditorText(grid);
        const std::size_t undoSteps = studio->UndoCount();
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return grid.HasFocus(); }));
        guitest::Pump();
        EXPECT_EQ(studio->UndoCount(), undoSteps);
        EXPECT_EQ(EditorText(grid), before);
        EXPECT_TRUE(ShowsAllSelected(*Editor(grid))) << Editor(grid)->GetStringSelection();

        sim.Text(r.typed);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == r.typed; })) << EditorText(grid);
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return object.GetProp(r.propId).ToString() == r.typed; }))
            << object.GetProp(r.propId).ToString();
        guitest::Pump();
        EXPECT_EQ(studio->UndoCount(), undoSteps + 1);
        EXPECT_TRUE(ShowsAllSelected(*Editor(grid))) << Editor(grid)->GetStringSelection();
    }
}

TEST_F(InspectorReturn, HomeEndAndTheArrowsAfterReturnMoveTheCaretInTheRowsEditor) {
    int label = 0;
    designers::CPropertiesViewBar& inspector = InspectWelcomeLabel(label);
    ASSERT_NE(label, 0);
    designers::CPropertiesList& grid = inspector.Grid();
    ui::Defined& object = *studio->GetPtr(label);
    wxPGProperty* row = grid.RowOfProperty(ui::kPropY);
    ASSERT_NE(row, nullptr);
    guitest::ClickAt(ValuePoint(grid, row), true);
    ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
    wxUIActionSimulator sim;

    // Each step: 45 taken with Return, which leaves it selected with the caret at its end, then
    // the keys (with their modifiers), 1 and Return.
    struct Key {
        int code;
        int modifiers;
    };
    const struct {
        const char* how;
        std::vector<Key> keys;
        const char* taken;
    } steps[] = {
        {"Home", {{WXK_HOME, 0}}, "145"},
        {"End", {{WXK_END, 0}}, "451"},
        {"Left", {{WXK_LEFT, 0}}, "145"},
        {"Right", {{WXK_RIGHT, 0}}, "451"},
        {"Home Right", {{WXK_HOME, 0}, {WXK_RIGHT, 0}}, "415"},
        {"End Left", {{WXK_END, 0}, {WXK_LEFT, 0}}, "415"},
        {"End Shift+Left", {{WXK_END, 0}, {WXK_LEFT, wxMOD_SHIFT}}, "41"},
        {"Shift+Left", {{WXK_LEFT, wxMOD_SHIFT}}, "15"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.how);
        sim.Char('A', wxMOD_CONTROL);
        sim.Text("45");
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == "45"; })) << EditorText(grid);
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return object.GetProp(ui::kPropY).ToString() == "45" && grid.HasFocus(); }));
        guitest::Pump();
        const std::size_t undoSteps = studio->UndoCount();
        for (const Key& key : s.keys) sim.Char(key.code, key.modifiers);
        sim.Text("1");
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == s.taken; })) << EditorText(grid);
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return object.GetProp(ui::kPropY).ToString() == s.taken; }))
            << object.GetProp(ui::kPropY).ToString();
        guitest::Pump();
        EXPECT_EQ(studio->UndoCount(), undoSteps + 1);
        EXPECT_EQ(grid.GetSelection(), row);
    }
}

TEST_F(InspectorReturn, AClickOnAControlInTheDesignerTakesTheTypedValueAndPicksTheControl) {
    designers::RegisterDesignerBars();
    workbench::CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* designer = dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    auto* inspector = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
    ASSERT_TRUE(designer && resources && inspector);
    int formId = 0, button = 0, label = 0;
    const ui::Defined& root = studio->GetCurrentProject()->ResourceRoot();
    ASSERT_TRUE(root.FindIdByName("mainForm", &formId) && root.FindIdByName("okButton", &button) &&
                root.FindIdByName("welcomeLabel", &label));
    designer->ShowObject(formId);
    const auto pointOf = [&](int id) {
        const ui::Defined& o = *studio->GetPtr(id);
        return formtest::ScreenOf(*designer, o.GetProp(ui::kPropX).GetInt() + 2, o.GetProp(ui::kPropY).GetInt() + 2);
    };
    designers::CPropertiesList& grid = inspector->Grid();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    wxUIActionSimulator sim;

    // A value typed into the button's row, not taken; then one click on the label in the designer.
    const struct {
        int propId;
        const char* typed;
    } rows[] = {{ui::kPropText, "Go"}, {ui::kPropName, "goButton"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        guitest::ClickAt(pointOf(button));
        ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == button; }));
        wxPGProperty* row = grid.RowOfProperty(r.propId);
        ASSERT_NE(row, nullptr);
        guitest::ClickAt(ValuePoint(grid, row), true);
        ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
        sim.Char('A', wxMOD_CONTROL);
        sim.Text(r.typed);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == r.typed; })) << EditorText(grid);
        const std::size_t undoSteps = studio->UndoCount();

        // The button takes the typed value, in one undo step, and the label is picked in the
        // designer, the tree and the inspector; the tree shows the button's name as it is now.
        guitest::ClickAt(pointOf(label));
        EXPECT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(button)->GetProp(r.propId).ToString() == r.typed; }));
        EXPECT_TRUE(guitest::WaitFor([&] {
            return inspector->GetObjectId() == label && designer->SelectedIds() == std::vector<int>{label} &&
                   tree.GetSelection() == tree.FindNode(label);
        })) << inspector->GetObjectId();
        guitest::Pump();
        EXPECT_EQ(inspector->GetObjectId(), label);
        EXPECT_EQ(studio->UndoCount(), undoSteps + 1);
        const std::string name = studio->GetPtr(button)->Name();
        EXPECT_NE(tree.GetItemText(tree.FindNode(button)).utf8_string().find(name), std::string::npos)
            << tree.GetItemText(tree.FindNode(button)).utf8_string() << " / " << name;
    }
}

// Ctrl+M is View > Magnify Mode wherever the keys are, a text field included; in a row's editor
// the toolkit would read it as Return. There it switches the form designer's zoom as from a
// source editor, and the typing stays in the row, neither taken nor refused.
TEST_F(InspectorReturn, CtrlMInARowIsMagnifyModeAndNotReturn) {
    int label = 0;
    designers::CPropertiesViewBar& inspector = InspectWelcomeLabel(label);
    designers::CPropertiesList& grid = inspector.Grid();
    ASSERT_TRUE(studio->OpenSourceFile("mainForm.qc"));
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 1; }));
    wxWindow* source = frame->Documents().ActiveEditor();
    ASSERT_NE(source, nullptr);
    const auto property = [&](int propId) { return studio->GetPtr(label)->GetProp(propId).ToString(); };
    const std::string x = property(ui::kPropX);
    const std::size_t steps = studio->UndoCount();
    const int zoom = ide::FormDesigner::Zoom();

    // From the source editor, the key the menu names.
    guitest::ClickAt(source->GetScreenRect().GetPosition() + source->GetSize() / 2);
    ASSERT_TRUE(guitest::WaitFor([&] { return source->HasFocus(); }));
    ASSERT_EQ(std::system("xdotool key ctrl+m"), 0);
    ASSERT_TRUE(guitest::WaitFor([&] { return ide::FormDesigner::Zoom() != zoom; }));
    // The source editor shows its form in the inspector: the label is picked again.
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    ASSERT_NE(resources, nullptr);
    guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label));
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector.GetObjectId() == label; }));

    // From a row's editor with a number typed, and with a name its row would refuse.
    for (const auto& [propId, typed] : {std::pair{ui::kPropX, "44"}, std::pair{ui::kPropName, "okButton"}}) {
        SCOPED_TRACE(typed);
        const std::string before = property(propId);
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(grid, grid.RowOfProperty(propId), typed));
        const int shown = ide::FormDesigner::Zoom();
        ASSERT_EQ(std::system("xdotool key ctrl+m"), 0);
        EXPECT_TRUE(guitest::WaitFor([&] { return ide::FormDesigner::Zoom() != shown; }));
        guitest::Pump();
        EXPECT_TRUE(grid.IsEditorFocused());
        EXPECT_EQ(EditorText(grid), typed);
        EXPECT_EQ(property(propId), before);
        EXPECT_EQ(studio->UndoCount(), steps);
        // The typing goes on after it.
        ASSERT_EQ(std::system("xdotool type 5"), 0);
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == std::string(typed) + "5"; })) << EditorText(grid);
        ASSERT_EQ(std::system("xdotool key Escape"), 0);
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText(grid) == before; })) << EditorText(grid);
    }
    EXPECT_EQ(property(ui::kPropX), x);
}

}  // namespace
