// The real main frame with the sample project and okButton in the inspector: from the editor of
// a number row (X), which takes only the characters of a number, the keys with Alt or Ctrl still
// reach the frame: Alt with a menu's letter opens it, Alt+Shift+digit brings a bar forward, and
// Ctrl+Y redoes. Nothing of them is typed into the row.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/frame/bar_host.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using workbench::BarSlot;

class NumberRowKeys : public frametest::FrameTest {
protected:
    void SetUp() override {
        designers::RegisterDesignerBars();
        MakeFrame();
        frame->Raise();
        MakeSample();
        resources_ = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        ASSERT_TRUE(resources_ && inspector_);
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button_));
        guitest::ClickAt(treetest::ItemPoint(resources_->Tree(), button_));
        ASSERT_TRUE(guitest::WaitFor([&] { return inspector_->GetObjectId() == button_; }));
        frame->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            event.Skip();
            opened_ = event.GetMenu();
        });
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    std::string X() { return studio->GetPtr(button_)->GetProp(ui::kPropX).ToString(); }
    std::string EditorText() {
        const auto* editor = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
        return editor ? editor->GetValue().utf8_string() : "(no editor)";
    }

    // The X row's editor opened with the mouse, holding the keys.
    void OpenXRow() {
        frame->Bars().Activate(BarSlot::Project, false);
        wxPGProperty* row = Grid().RowOfProperty(ui::kPropX);
        ASSERT_NE(row, nullptr);
        guitest::ClickAt(inspectortest::ValuePoint(Grid(), row), true);
        ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == row && Grid().IsEditorFocused(); }));
    }

    wxMenu* TopMenu(const char* title) {
        wxMenuBar* bar = frame->GetMenuBar();
        const int index = bar->FindMenu(title);
        return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
    }

    // Whether the keys are in the bar's content.
    bool KeysIn(BarSlot slot) {
        wxWindow* content = frame->Bars().Content(slot);
        for (wxWindow* w = wxWindow::FindFocus(); content && w; w = w->GetParent())
            if (w == content) return true;
        return false;
    }

    designers::CProjectResourceBar* resources_ = nullptr;
    designers::CPropertiesViewBar* inspector_ = nullptr;
    wxMenu* opened_ = nullptr;
    int button_ = 0;
};

TEST_F(NumberRowKeys, AltAndCtrlKeysReachTheFrameFromANumberRow) {
    const std::string x = X();
    const std::string later = std::to_string(std::stoi(x) + 1);
    // One step undone, for Ctrl+Y to bring back.
    OpenXRow();
    ASSERT_FALSE(HasFatalFailure());
    wxUIActionSimulator sim;
    sim.Char('A', wxMOD_CONTROL);
    sim.Text(later.c_str());
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return X() == later; })) << X();
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return X() == x; })) << X();

    const struct {
        const char* name;
        int key;
        int modifiers;
        const char* menu;            // the menu it opens, closed again with Escape
        std::function<bool()> done;  // else what it did
    } cases[] = {
        {"Alt+F", 'f', wxMOD_ALT, "File", nullptr},
        {"Alt+E", 'e', wxMOD_ALT, "Edit", nullptr},
        {"Alt+P", 'p', wxMOD_ALT, "Project", nullptr},
        {"Alt+W", 'w', wxMOD_ALT, "Window", nullptr},
        {"Alt+Shift+1", '1', wxMOD_ALT | wxMOD_SHIFT, nullptr, [&] { return KeysIn(BarSlot::Source); }},
        {"Alt+Shift+0", '0', wxMOD_ALT | wxMOD_SHIFT, nullptr, [&] { return KeysIn(BarSlot::Project); }},
        {"Ctrl+Y", 'y', wxMOD_CONTROL, nullptr, [&] { return X() == later; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenXRow();
        if (HasFatalFailure()) return;
        opened_ = nullptr;
        sim.Char(c.key, c.modifiers);
        if (c.menu) {
            wxMenu* menu = TopMenu(c.menu);
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(guitest::WaitFor([&] { return opened_ == menu; }));
            if (opened_) sim.Char(WXK_ESCAPE);
            EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
            EXPECT_EQ(EditorText(), x);
            EXPECT_EQ(X(), x);
        } else {
            EXPECT_TRUE(guitest::WaitFor(c.done));
        }
        guitest::Pump();
    }
    // Typed alone, a letter is still no part of a number.
    OpenXRow();
    sim.Char('A', wxMOD_CONTROL);
    sim.Text("7e");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "7"; })) << EditorText();
    guitest::Pump();
    EXPECT_EQ(EditorText(), "7");
}

}  // namespace
