// The real main frame with the sample project: deleting a form leaves the keyboard focus where
// the developer deleted it from, although the form's source-file node goes with it and the
// Source tree's next file opens in an editor.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/editor/source_documents.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;

using FormDeleteFocus = frametest::FrameTest;

TEST_F(FormDeleteFocus, DeletingAFormInTheProjectTreeKeepsTheFocusThere) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    ASSERT_NE(resources, nullptr);
    designers::CKovraTreeCtrl& tree = resources->Tree();
    const project& sample = *studio->GetCurrentProject();
    int form = 0;
    ASSERT_TRUE(sample.ResourceRoot().FindIdByName("mainForm", &form));
    main.Documents().CloseAll();

    // The form clicked in the Project tree, then Delete.
    wxUIActionSimulator sim;
    sim.MouseMove(treetest::ItemPoint(tree, form));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return tree.GetSelectedObjectId() == form && wxWindow::FindFocus() == &tree; }));
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(form) == nullptr; }));
    // The Source tree went on to the project's main source file, which opened.
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActiveEditor() != nullptr; }));
    guitest::Pump();
    EXPECT_EQ(wxWindow::FindFocus(), &tree);
    // The forms folder, the form's parent, is the item selected now.
    EXPECT_EQ(tree.GetItemText(tree.GetSelection()), tree.GetItemText(tree.FindNode(0)));
    // Typing goes to the tree, not into the source.
    const std::string text = main.Documents().ActiveEditor()->GetText().utf8_string();
    sim.Char('x');
    guitest::Pump();
    EXPECT_EQ(main.Documents().ActiveEditor()->GetText().utf8_string(), text);
}

TEST_F(FormDeleteFocus, DeletingAFormInTheFormDesignerKeepsTheFocusThere) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* designer = dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
    ASSERT_NE(designer, nullptr);
    const project& sample = *studio->GetCurrentProject();
    int form = 0;
    ASSERT_TRUE(sample.ResourceRoot().FindIdByName("mainForm", &form));
    main.Documents().CloseAll();

    // The form shown and selected in the designer, which has the keys; then Delete.
    designer->ShowObject(form);
    designer->SelectIds({form});
    ASSERT_EQ(designer->SelectedIds(), std::vector<int>{form});
    designer->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == designer; }));
    wxUIActionSimulator sim;
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(form) == nullptr; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActiveEditor() != nullptr; }));
    guitest::Pump();
    EXPECT_EQ(wxWindow::FindFocus(), designer);
}

}  // namespace
