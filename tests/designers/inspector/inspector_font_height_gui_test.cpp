// The real main frame with the sample project: a font chosen in the inspector for a control whose
// height follows its font is one undo step holding the font and the height. Undo and redo bring
// both back together, and a later step of another object leaves them alone: in the model, in the
// saved file and in the inspector's rows.
#include <gtest/gtest.h>

#include <wx/odcombo.h>
#include <wx/uiaction.h>

#include <fstream>
#include <sstream>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

constexpr int kStandard = 0;
constexpr int kLarge = 2;

// The font and height the saved project file gives the control of that name.
struct Saved {
    int font = 0;  // the file leaves out the standard font
    int height = -1;
};

Saved SavedControl(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    Saved saved;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const std::string text = line.substr(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '));
        if (text == "begin control") inside = false;
        if (text == "name=" + name) inside = true;
        if (!inside) continue;
        if (text.rfind("height=", 0) == 0) saved.height = std::stoi(text.substr(7));
        if (text.rfind("font=", 0) == 0) saved.font = std::stoi(text.substr(5));
        if (text == "end control") break;
    }
    return saved;
}

class FontHeight : public frametest::FrameTest {
protected:
    designers::CPropertiesViewBar& Inspector() { return *dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector()); }
    designers::CPropertiesList& Grid() { return Inspector().Grid(); }
    designers::CProjectResourceBar& Resources() { return *dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree()); }

    // Picks the object in the Project tree, which gives the tree the keys.
    void Pick(int id) {
        guitest::ClickAt(treetest::ItemPoint(Resources().Tree(), id));
        ASSERT_TRUE(guitest::WaitFor([&] { return Inspector().GetObjectId() == id && Resources().Tree().HasFocus(); }));
    }

    // Chooses the font by its name in the Font row's drop-down list, with the mouse.
    void ChooseFont(const char* name) {
        wxPGProperty* row = Grid().RowOfProperty(PALM::kPropFont);
        ASSERT_NE(row, nullptr);
        // A click on the value selects the row; one on its editor's button opens the list.
        const auto combo = [&] { return dynamic_cast<wxOwnerDrawnComboBox*>(Grid().GetEditorControl()); };
        guitest::ClickAt(inspectortest::ValuePoint(Grid(), row));
        ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == row && combo(); }));
        wxOwnerDrawnComboBox* list = combo();
        const wxRect box = list->GetScreenRect();
        guitest::ClickAt({box.GetRight() - list->GetButtonSize().x / 2, box.y + box.height / 2});
        ASSERT_TRUE(guitest::WaitFor([&] { return list->IsPopupShown() && list->GetPopupWindow(); }));
        const int entry = list->FindString(name);
        ASSERT_NE(entry, wxNOT_FOUND);
        const wxRect area = list->GetPopupWindow()->GetScreenRect();
        const int entryHeight = area.height / static_cast<int>(list->GetCount());
        guitest::ClickAt({area.x + 20, area.y + entry * entryHeight + entryHeight / 2});
        ASSERT_TRUE(guitest::WaitFor([&] { return !list->IsPopupShown() && RowText(PALM::kPropFont) == name; }));
    }

    // The height of the control's frame in the form designer, in form pixels.
    static int DesignerHeight(int id) {
        auto* designer = dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
        const designers::CControlRect* frame = designer ? designer->Tracker().FindRect(id) : nullptr;
        return frame ? frame->Rect().bottom - frame->Rect().top : -1;
    }

    std::string RowText(int propId) {
        wxPGProperty* row = Grid().RowOfProperty(propId);
        return row ? designers::RowText(row) : "(no row)";
    }

    static void Key(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        guitest::Pump();
    }

    // Saved with the project's key, as the developer saves.
    Saved SaveAndRead(const std::string& name) {
        const std::size_t before = studio->UndoCount();
        Key('s', wxMOD_CONTROL | wxMOD_SHIFT);
        guitest::WaitFor([&] { return !studio->IsProjectModified(); });
        EXPECT_EQ(studio->UndoCount(), before);
        return SavedControl(studio->GetProjectPath(), name);
    }
};

TEST_F(FontHeight, AFontChangeIsOneStepWithTheHeightItGivesThroughUndoRedoAndALaterStep) {
    designers::RegisterDesignerBars();
    workbench::CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    ui::Defined& root = studio->GetCurrentProject()->ResourceRoot();
    int form = 0;
    int label = 0;
    ASSERT_TRUE(root.FindIdByName("mainForm", &form));
    ASSERT_TRUE(root.FindIdByName("welcomeLabel", &label));

    const struct {
        const char* kind;
        int action;
    } kinds[] = {{"check box", kActionAddLabel + 3}, {"popup", kActionAddLabel + 8}, {"field", kActionAddLabel + 1},
                 {"list", kActionAddLabel + 7}};
    int round = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const int id = IdeDispatch(ide::kFormDesignerBar, k.action, form, 20, 60 + 20 * round++);
        ASSERT_NE(id, 0);
        const auto value = [&](int propId) { return studio->GetPtr(id)->GetProp(propId).GetInt(); };
        const std::string name = studio->GetPtr(id)->Name();
        Pick(id);
        const int standardHeight = value(ui::kPropH);
        EXPECT_EQ(SaveAndRead(name).height, standardHeight);

        const std::size_t steps = studio->UndoCount();
        ChooseFont("Large");
        ASSERT_EQ(value(PALM::kPropFont), kLarge);
        const int largeHeight = value(ui::kPropH);
        EXPECT_GT(largeHeight, standardHeight);
        EXPECT_EQ(studio->UndoCount(), steps + 1);
        Saved saved = SaveAndRead(name);
        EXPECT_EQ(saved.font, kLarge);
        EXPECT_EQ(saved.height, largeHeight);

        // Undo and redo from the tree bring the font back with its height, whatever the
        // inspector shows meanwhile.
        Pick(form);
        Key('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(id) && value(PALM::kPropFont) == kStandard; }));
        EXPECT_EQ(value(ui::kPropH), standardHeight);
        saved = SaveAndRead(name);
        EXPECT_EQ(saved.font, kStandard);
        EXPECT_EQ(saved.height, standardHeight);
        Key('y', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(id) && value(PALM::kPropFont) == kLarge; }));
        EXPECT_EQ(value(ui::kPropH), largeHeight);
        saved = SaveAndRead(name);
        EXPECT_EQ(saved.font, kLarge);
        EXPECT_EQ(saved.height, largeHeight);
        Pick(id);
        EXPECT_EQ(RowText(PALM::kPropFont), "Large");
        EXPECT_EQ(DesignerHeight(id), largeHeight);

        // A later step of another object, taken back, leaves the control as it was.
        Pick(label);
        wxPGProperty* text = Grid().RowOfProperty(ui::kPropText);
        ASSERT_NE(text, nullptr);
        guitest::ClickAt(inspectortest::ValuePoint(Grid(), text), true);
        ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == text && Grid().IsEditorFocused(); }));
        wxUIActionSimulator sim;
        sim.Char('A', wxMOD_CONTROL);
        sim.Text("Zed");
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(label)->GetProp(ui::kPropText).ToString() == "Zed"; }));
        Pick(label);
        Key('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(label)->GetProp(ui::kPropText).ToString() != "Zed"; }));
        EXPECT_EQ(value(PALM::kPropFont), kLarge);
        EXPECT_EQ(value(ui::kPropH), largeHeight);
        saved = SaveAndRead(name);
        EXPECT_EQ(saved.font, kLarge);
        EXPECT_EQ(saved.height, largeHeight);
        Pick(id);
        EXPECT_EQ(DesignerHeight(id), largeHeight);
    }
}

}  // namespace
