// The real main frame with the sample project and two source editors open: a Name typed into
// welcomeLabel's row and not taken yet, then a key that takes the keys from the row: a bar
// activation (Alt+digit and Alt+Shift+digit), Ctrl+Tab or Ctrl+Shift+Tab between the editors, an
// editor chosen in the Window menu. A refused name stops the key: the balloon says why, the
// editor keeps the text and the keys, nothing else changes. A name the row takes is taken as one
// undo step and the key goes on.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_host.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

namespace fs = std::filesystem;
using workbench::BarSlot;

// A key and where the keys are once it went on; no bar for the keys that bring an editor forward
// (and for the toolbox, which does not take them).
struct KeyCase {
    const char* name;
    int key;
    int modifiers;
    std::optional<BarSlot> focusIn;
    bool switchesEditor;
    bool windowMenu;  // chosen in the Window menu: Alt+W, then the other editor's number
};

constexpr int kAlt = wxMOD_ALT;
constexpr int kAltShift = wxMOD_ALT | wxMOD_SHIFT;

const KeyCase kBarKeys[] = {
    {"Alt+0", '0', kAlt, BarSlot::Project, false, false},
    {"Alt+1", '1', kAlt, BarSlot::Source, false, false},
    {"Alt+2", '2', kAlt, BarSlot::Inspection, false, false},
    {"Alt+3", '3', kAlt, BarSlot::FormDesigner, false, false},
    {"Alt+4", '4', kAlt, BarSlot::Output, false, false},
    {"Alt+5", '5', kAlt, std::nullopt, false, false},
    {"Alt+6", '6', kAlt, BarSlot::MenuDesigner, false, false},
    // The toolkit names this one Alt+Shift+')' where the keyboard map also has ')' on a key of its
    // own (as the keypad's parenthesis keys of the usual maps do).
    {"Alt+Shift+0", '0', kAltShift, BarSlot::Project, false, false},
    {"Alt+Shift+1", '1', kAltShift, BarSlot::Source, false, false},
    {"Alt+Shift+2", '2', kAltShift, BarSlot::Inspection, false, false},
    {"Alt+Shift+3", '3', kAltShift, BarSlot::FormDesigner, false, false},
    {"Alt+Shift+4", '4', kAltShift, BarSlot::Output, false, false},
    {"Alt+Shift+5", '5', kAltShift, std::nullopt, false, false},
    {"Alt+Shift+6", '6', kAltShift, BarSlot::MenuDesigner, false, false},
};

const KeyCase kEditorKeys[] = {
    {"Ctrl+Tab", WXK_TAB, wxMOD_CONTROL, std::nullopt, true, false},
    {"Ctrl+Shift+Tab", WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, std::nullopt, true, false},
    {"Window > the other editor", 0, 0, std::nullopt, true, true},
};

class FocusKeys : public frametest::FrameTest {
protected:
    void SetUp() override {
        designers::RegisterDesignerBars();
        MakeFrame();
        frame->Raise();
        MakeSample();
        const fs::path folder = studio->GetProjectFolder();
        ASSERT_TRUE(frame->Documents().Open((folder / "Sample.qc").string()));
        ASSERT_TRUE(frame->Documents().Open((folder / "mainForm.qc").string()));
        resources_ = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        ASSERT_TRUE(resources_ && inspector_);
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("welcomeLabel", &label_));
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    std::string EditorText() { return inspectortest::EditorText(Grid()); }
    std::string LabelName() { return studio->GetPtr(label_)->Name(); }
    std::string ActivePath() { return frame->Documents().ActivePath(); }

    // The bar whose content holds the keys; none when no bar does.
    std::optional<BarSlot> FocusedBar() {
        for (int i = 0; i < workbench::kBarSlotCount; ++i) {
            const auto slot = static_cast<BarSlot>(i);
            wxWindow* content = frame->Bars().Content(slot);
            for (wxWindow* w = wxWindow::FindFocus(); content && w; w = w->GetParent())
                if (w == content) return slot;
        }
        return std::nullopt;
    }

    // welcomeLabel picked in the Project tree, and the text typed over its Name row's value
    // without Return.
    void TypeIntoNameRow(const std::string& text) {
        frame->Bars().Activate(BarSlot::Project, false);
        ASSERT_TRUE(guitest::WaitFor([&] { return resources_->Tree().IsShownOnScreen(); }));
        if (inspector_->GetObjectId() != label_) {
            guitest::ClickAt(treetest::ItemPoint(resources_->Tree(), label_));
            ASSERT_TRUE(guitest::WaitFor([&] { return inspector_->GetObjectId() == label_; }));
        }
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(Grid(), Grid().RowOfProperty(ui::kPropName), text));
        controls::ForgetShownInputErrors();
    }

    void Press(const KeyCase& key) {
        wxUIActionSimulator sim;
        if (key.windowMenu) {
            // The editors are the menu's first entries, in the book's order.
            guitest::PopupChooser chooser(*frame, frame->DocumentBook()->GetSelection() == 0 ? 1 : 0);
            sim.Char('w', wxMOD_ALT);
            EXPECT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        } else {
            sim.Char(key.key, key.modifiers);
        }
        guitest::Pump();
    }

    // For each key: refused, the name stops it; mended, the name is taken as one step and the
    // key goes on.
    void RefusedThenTaken(std::span<const KeyCase> keys) {
        int index = 0;
        for (const KeyCase& key : keys) {
            SCOPED_TRACE(key.name);
            TypeIntoNameRow("okButton");
            if (HasFatalFailure()) return;
            const std::string name = LabelName();
            const std::string path = ActivePath();
            const std::size_t steps = studio->UndoCount();

            Press(key);
            EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
            guitest::Pump();
            if (!controls::ShownInputErrors().empty())
                EXPECT_EQ(controls::ShownInputErrors().back().text, "Name okButton is already in use");
            EXPECT_NE(controls::ShownBalloonWindow(), nullptr);
            EXPECT_EQ(EditorText(), "okButton");
            EXPECT_TRUE(Grid().IsEditorFocused());
            EXPECT_EQ(LabelName(), name);
            EXPECT_EQ(studio->UndoCount(), steps);
            EXPECT_EQ(ActivePath(), path);

            // Mended in place, the same key takes the name as one step and goes on.
            const std::string mended = "helloLabel" + std::to_string(++index);
            wxUIActionSimulator sim;
            sim.Char('A', wxMOD_CONTROL);
            sim.Text(mended.c_str());
            if (!guitest::WaitFor([&] { return EditorText() == mended; })) {
                ADD_FAILURE() << "the editor holds " << EditorText();
                continue;
            }
            controls::ForgetShownInputErrors();
            Press(key);
            EXPECT_TRUE(guitest::WaitFor([&] { return LabelName() == mended; })) << LabelName();
            EXPECT_EQ(studio->UndoCount(), steps + 1);
            if (key.switchesEditor) {
                EXPECT_TRUE(guitest::WaitFor([&] { return ActivePath() != path; })) << ActivePath();
            } else if (key.focusIn) {
                EXPECT_TRUE(guitest::WaitFor([&] { return FocusedBar() == key.focusIn; }));
            }
            EXPECT_TRUE(controls::ShownInputErrors().empty()) << controls::ShownInputErrors().back().text;
            // A Ctrl+Tab walk ends when Ctrl is let go; the simulator lets it go with the key.
            guitest::Pump();
        }
    }

    designers::CProjectResourceBar* resources_ = nullptr;
    designers::CPropertiesViewBar* inspector_ = nullptr;
    int label_ = 0;
};

TEST_F(FocusKeys, ABarActivationKeyIsStoppedByARefusedNameAndGoesOnOnceItIsTaken) {
    RefusedThenTaken(kBarKeys);
}

TEST_F(FocusKeys, AKeyToAnotherEditorIsStoppedByARefusedNameAndGoesOnOnceItIsTaken) {
    RefusedThenTaken(kEditorKeys);
}

}  // namespace
