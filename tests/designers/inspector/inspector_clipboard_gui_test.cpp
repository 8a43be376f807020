// The real main frame with the sample project and welcomeLabel in the inspector: after Return the
// taken value stays selected in the row's editor while the grid keeps the keys. Cut, Copy and
// Paste (keys, the Edit menu's entries and the Standard toolbar's buttons) act on that text as on
// any focused text field: Copy copies it, Cut and Paste change the row's text in its editor, which
// takes the keys, and the row takes the text with Return as one step, as typing there would.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include <string>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/frame/command_ids.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

namespace cmd = workbench::cmd;

class InspectorClipboard : public frametest::FrameTest {
protected:
    void SetUp() override {
        designers::RegisterDesignerBars();
        MakeFrame();
        frame->Raise();
        MakeSample();
        auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        ASSERT_TRUE(resources && inspector_);
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("welcomeLabel", &label_));
        guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label_));
        ASSERT_TRUE(guitest::WaitFor([&] { return inspector_->GetObjectId() == label_; }));
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    std::string EditorText() { return inspectortest::EditorText(Grid()); }
    std::string Text() { return studio->GetPtr(label_)->GetProp(ui::kPropText).ToString(); }

    static void Key(const std::string& keys) {
        ASSERT_EQ(std::system(("xdotool key " + keys).c_str()), 0) << keys;
        guitest::Pump();
    }

    static void SetClipboard(const std::string& text) {
        wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    }
    static std::string Clipboard() {
        wxClipboardLocker locker;
        wxTextDataObject data;
        if (!locker || !wxTheClipboard->GetData(data)) return "(nothing)";
        return data.GetText().utf8_string();
    }

    // Whether the Edit menu's entry and the Standard toolbar's button are enabled where the keys
    // are now.
    bool MenuOffers(int command) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxMenuItem* item = frame->GetMenuBar()->FindItem(frame->WxIdOf(command));
        return item && item->IsEnabled();
    }
    bool ToolbarOffers(int command) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return frame->StandardToolbar()->GetToolEnabled(frame->WxIdOf(command));
    }
    void ClickTool(int command) {
        const std::optional<wxPoint> at = guitest::ToolPoint(*frame->StandardToolbar(), frame->WxIdOf(command));
        ASSERT_TRUE(at.has_value()) << "the button is not in view";
        guitest::ClickAt(*at);
    }

    // Types the text over the Text row's value and takes it with Return: the value stays
    // selected in the row's editor and the keys with the grid.
    void TakeWithReturn(const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(Grid(), Grid().RowOfProperty(ui::kPropText), text));
        Key("Return");
        ASSERT_TRUE(guitest::WaitFor([&] { return Text() == text; })) << Text();
        ASSERT_TRUE(guitest::WaitFor([&] { return !Grid().IsEditorFocused() && Grid().HasFocus(); }));
        ASSERT_EQ(EditorText(), text);
    }

    designers::CPropertiesViewBar* inspector_ = nullptr;
    int label_ = 0;
};

TEST_F(InspectorClipboard, CopyAndCutAfterReturnActOnTheValueLeftSelected) {
    SetClipboard("before");
    TakeWithReturn("Hello there");
    if (HasFatalFailure()) return;
    const std::size_t steps = studio->UndoCount();
    for (int command : {cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste}) {
        EXPECT_TRUE(MenuOffers(command)) << command;
        EXPECT_TRUE(ToolbarOffers(command)) << command;
    }

    // Copy leaves the row and the keys as they are.
    Key("ctrl+c");
    EXPECT_TRUE(guitest::WaitFor([&] { return Clipboard() == "Hello there"; })) << Clipboard();
    EXPECT_EQ(EditorText(), "Hello there");
    EXPECT_EQ(studio->UndoCount(), steps);

    // Cut from the toolbar empties the row's editor, which takes the keys; nothing is taken yet.
    SetClipboard("before");
    ClickTool(cmd::kEditCut);
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText().empty(); })) << EditorText();
    EXPECT_TRUE(guitest::WaitFor([&] { return Clipboard() == "Hello there"; })) << Clipboard();
    EXPECT_TRUE(Grid().IsEditorFocused());
    EXPECT_EQ(Text(), "Hello there");
    EXPECT_EQ(studio->UndoCount(), steps);
    EXPECT_FALSE(MenuOffers(cmd::kEditCut));
    EXPECT_FALSE(MenuOffers(cmd::kEditCopy));

    // Typed on, the cut text pasted back after it: Return takes the row's text as one step.
    wxUIActionSimulator sim;
    sim.Text("Bye ");
    Key("ctrl+v");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "Bye Hello there"; })) << EditorText();
    Key("Return");
    EXPECT_TRUE(guitest::WaitFor([&] { return Text() == "Bye Hello there"; })) << Text();
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

// Paste with the keys at the grid after Return replaces the selected value in the row's editor,
// which takes the keys with the text not taken yet: Escape gives it up, the value stays.
TEST_F(InspectorClipboard, PasteAfterReturnReplacesTheValueInTheRowsEditor) {
    SetClipboard("Pasted");
    TakeWithReturn("Hello there");
    if (HasFatalFailure()) return;
    const std::size_t steps = studio->UndoCount();
    // The frame asks the clipboard again only now and then.
    ASSERT_TRUE(guitest::WaitFor([&] { return ToolbarOffers(cmd::kEditPaste); }));
    ClickTool(cmd::kEditPaste);
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "Pasted"; })) << EditorText();
    EXPECT_TRUE(Grid().IsEditorFocused());
    EXPECT_TRUE(inspector_->HasPendingEdit());
    EXPECT_EQ(Text(), "Hello there");
    EXPECT_EQ(studio->UndoCount(), steps);
    Key("Escape");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "Hello there"; })) << EditorText();
    EXPECT_EQ(studio->UndoCount(), steps);
}

}  // namespace
