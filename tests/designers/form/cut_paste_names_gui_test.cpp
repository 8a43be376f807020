// The real main frame with the sample project: controls cut in the form designer with Ctrl+X and
// pasted with Ctrl+V, into their form or another one, keep their names, and with them the
// handlers the form's source holds for them; a control copied and pasted beside its original
// gets a name of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/inspector/row_classes.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "tests/designers/form/form_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/editing/recording_bars.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

class CutPasteNames : public frametest::FrameTest {
protected:
    const ui::Defined* Object(int id) const { return studio->GetPtr(id); }
    int IdOf(const std::string& name) const {
        int id = 0;
        return studio->GetCurrentProject()->ResourceRoot().FindIdByName(name, &id) ? id : 0;
    }
    std::vector<std::string> NamesOf(const std::vector<int>& ids) const {
        std::vector<std::string> names;
        for (int id : ids) names.push_back(Object(id) ? Object(id)->Name() : "(gone)");
        return names;
    }
    // The designer with the keys, as a click on its empty area gives them.
    void FocusDesigner() {
        designer->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == designer; }));
    }
    void Key(int key) {
        sim.Char(key, wxMOD_CONTROL);
        guitest::Pump();
    }

    designers::CFormDesignerBar* designer = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(CutPasteNames, CutControlsPastedBackKeepTheirNamesWhileACopyBesideItsOriginalGetsItsOwn) {
    designers::RegisterDesignerBars();
    workbench::CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    designer = dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
    auto* inspector = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
    ASSERT_TRUE(designer && inspector);
    const int form = IdOf("mainForm");
    const int button = IdOf("okButton");
    ASSERT_TRUE(form && button);
    designer->ShowObject(form);
    FocusDesigner();

    // The button clicked, cut and pasted back into its form.
    const ui::Defined& ok = *Object(button);
    guitest::ClickAt(formtest::ScreenOf(*designer, ok.GetProp(ui::kPropX).GetInt() + 2, ok.GetProp(ui::kPropY).GetInt() + 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return designer->SelectedIds() == std::vector<int>{button}; }));
    Key('X');
    ASSERT_TRUE(guitest::WaitFor([&] { return IdOf("okButton") == 0; }));
    Key('V');
    ASSERT_TRUE(guitest::WaitFor([&] { return designer->SelectedIds().size() == 1 && IdOf("okButton") != 0; }))
        << NamesOf(designer->SelectedIds()).front();
    const int pasted = designer->SelectedIds().front();
    EXPECT_EQ(Object(pasted)->Name(), "okButton");
    EXPECT_EQ(Object(pasted)->Parent(), Object(form));
    // Its handler in the form's source is its own again: the inspector offers to go to it.
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == pasted; }));
    const auto onselect = [&] {
        const wxPGProperty* row = inspector->Grid().GetPropertyByName(wxString(designers::kEventRowPrefix) + "onselect");
        return row ? designers::RowText(row) : std::string("(no row)");
    };
    EXPECT_TRUE(guitest::WaitFor([&] { return onselect() == "Goto"; })) << onselect();

    // Copied and pasted beside itself: the copy takes a name of its own.
    Key('C');
    Key('V');
    ASSERT_TRUE(guitest::WaitFor([&] { return !designer->SelectedIds().empty() && designer->SelectedIds().front() != pasted; }));
    const int copy = designer->SelectedIds().front();
    EXPECT_EQ(Object(pasted)->Name(), "okButton");
    EXPECT_NE(Object(copy)->Name(), "okButton");
    EXPECT_EQ(Object(copy)->Name().rfind("button", 0), 0u) << Object(copy)->Name();

    // Every control cut at once (Ctrl+A) and pasted into another form: each keeps its name.
    std::vector<std::string> names;
    for (const auto& child : Object(form)->Children()) names.push_back(child->Name());
    ASSERT_EQ(names.size(), 3u);
    FocusDesigner();
    Key('A');
    ASSERT_TRUE(guitest::WaitFor([&] { return designer->SelectedIds().size() == 3; }));
    Key('X');
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(form)->Children().empty(); }));
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"otherForm"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    const int other = IdOf("otherForm");
    ASSERT_NE(other, 0);
    designer->ShowObject(other);
    FocusDesigner();
    Key('V');
    ASSERT_TRUE(guitest::WaitFor([&] { return designer->SelectedIds().size() == 3; }));
    EXPECT_EQ(NamesOf(designer->SelectedIds()), names);
    for (int id : designer->SelectedIds()) EXPECT_EQ(Object(id)->Parent(), Object(other));
}

}  // namespace
