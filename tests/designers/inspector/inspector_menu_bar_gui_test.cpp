// The real main frame with the sample project: a form's Menu bar row names the menu bar the form
// uses. Adding a menu bar to a form gives the form that bar to choose, not yet to use: the row
// says "(None)" and offers the form's menu bars; the one chosen with the mouse is shown by its
// name, saved as the form's menu bar, and taken back by an undo.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/odcombo.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

class InspectorMenuBar : public frametest::FrameTest {
protected:
    designers::CPropertiesViewBar& Inspector() { return *dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector()); }
    designers::CPropertiesList& Grid() { return Inspector().Grid(); }
    designers::CKovraTreeCtrl& Tree() { return dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree())->Tree(); }
    void Pick(int id) {
        guitest::ClickAt(treetest::ItemPoint(Tree(), id));
        ASSERT_TRUE(guitest::WaitFor([&] { return Inspector().GetObjectId() == id && Tree().HasFocus(); }));
        guitest::Pump();
    }
    std::string RowText() {
        const wxPGProperty* row = Grid().RowOfProperty(PALM::kPropMenuBar);
        return row ? designers::RowText(row) : "(no row)";
    }
    std::vector<std::string> RowChoices() {
        std::vector<std::string> names;
        if (const wxPGProperty* row = Grid().RowOfProperty(PALM::kPropMenuBar))
            for (unsigned i = 0; i < row->GetChoices().GetCount(); ++i) names.push_back(row->GetChoices().GetLabel(i).utf8_string());
        return names;
    }
    // Opens the row's list with the mouse and clicks the entry at the place.
    void ChooseInRow(int place) {
        wxPGProperty* row = Grid().RowOfProperty(PALM::kPropMenuBar);
        ASSERT_NE(row, nullptr);
        const auto combo = [&] { return dynamic_cast<wxOwnerDrawnComboBox*>(Grid().GetEditorControl()); };
        guitest::ClickAt(inspectortest::ValuePoint(Grid(), row));
        ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == row && combo(); }));
        wxOwnerDrawnComboBox* list = combo();
        const wxRect box = list->GetScreenRect();
        guitest::ClickAt({box.GetRight() - list->GetButtonSize().x / 2, box.y + box.height / 2});
        ASSERT_TRUE(guitest::WaitFor([&] { return list->IsPopupShown() && list->GetPopupWindow(); }));
        const wxRect area = list->GetPopupWindow()->GetScreenRect();
        const int entryHeight = area.height / static_cast<int>(list->GetCount());
        guitest::ClickAt({area.x + 20, area.y + place * entryHeight + entryHeight / 2});
        ASSERT_TRUE(guitest::WaitFor([&] { return !list->IsPopupShown(); }));
    }
};

TEST_F(InspectorMenuBar, TheRowNamesTheMenuBarChosenForTheFormWhichIsSavedAndUndone) {
    designers::RegisterDesignerBars();
    workbench::CMainFrame& main = MakeFrame();
    main.Raise();
    const std::string path = MakeSample();
    int form = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &form));
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
    ASSERT_GT(bar, 0);
    const std::string barName = studio->GetPtr(bar)->Name();
    const auto used = [&] { return studio->GetPtr(form)->GetProp(PALM::kPropMenuBar).GetInt(); };

    Pick(form);
    EXPECT_EQ(RowText(), "(None)");
    EXPECT_EQ(RowChoices(), (std::vector<std::string>{"(None)", barName}));
    ChooseInRow(1);
    ASSERT_TRUE(guitest::WaitFor([&] { return used() == bar; })) << used();
    EXPECT_TRUE(guitest::WaitFor([&] { return RowText() == barName; })) << RowText();

    ASSERT_TRUE(studio->ProjectSave());
    std::ifstream saved(path);
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_NE(text.str().find("menuBarId=" + std::to_string(bar)), std::string::npos);

    // Undo and redo from the tree, as the developer's keys there do.
    Pick(form);
    wxUIActionSimulator sim;
    const struct {
        char key;
        int used;
        std::string shown;
    } steps[] = {{'z', 0, "(None)"}, {'y', bar, barName}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        sim.Char(step.key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return used() == step.used; })) << used();
        EXPECT_TRUE(guitest::WaitFor([&] { return Inspector().GetObjectId() == form && RowText() == step.shown; })) << RowText();
    }
}

}  // namespace
