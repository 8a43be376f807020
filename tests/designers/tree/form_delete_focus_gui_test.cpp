// The real main frame with the sample project: deleting a form leaves the keyboard focus where
// the developer deleted it from, although the form's source-file node goes with it; the file
// the Source tree goes on to stays closed, as only the developer opens a source.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/core/interfaces.h"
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
    guitest::Pump();
    // The Source tree went on to the project's main source file, which stays closed.
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 0u);
    EXPECT_EQ(wxWindow::FindFocus(), &tree);
    // The forms folder, the form's parent, is the item selected now.
    EXPECT_EQ(tree.GetItemText(tree.GetSelection()), tree.GetItemText(tree.FindNode(0)));
}

// The place of Delete in an object's context menu, as the keys count it (separators skipped).
int DeletePlace(const ui::Defined& object) {
    int place = 0;
    for (const ui::MenuCommand& command : dynamic_cast<const ui::Interactable&>(object).Commands()) {
        if (command.flags & ui::MenuCommand::kSeparator) continue;
        if (command.commandId == ui::kActionDelete) return place;
        ++place;
    }
    return -1;
}

TEST_F(FormDeleteFocus, CtrlZStraightAfterDeletingAFormFromItsContextMenuBringsItBack) {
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
    const int place = DeletePlace(*studio->GetPtr(form));
    ASSERT_GE(place, 0);
    main.Documents().CloseAll();

    // Right-click on the form in the Project tree, Delete from its menu.
    wxUIActionSimulator sim;
    {
        guitest::PopupChooser chooser(tree, place);
        sim.MouseMove(treetest::ItemPoint(tree, form));
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(form) == nullptr; }));
    }
    // The keys stay in the Project tree; no source opened.
    EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &tree; }));
    guitest::Pump();
    EXPECT_EQ(wxWindow::FindFocus(), &tree);
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 0u);
    EXPECT_TRUE(studio->CanUndo());

    // Ctrl+Z, straight away, undoes the deletion.
    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] {
        int back = 0;
        return studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &back);
    }));
    int back = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &back));
    // The tree shows it again, and still has the keys.
    EXPECT_TRUE(guitest::WaitFor([&] { return tree.FindNode(back).IsOk(); }));
    EXPECT_EQ(wxWindow::FindFocus(), &tree);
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
    guitest::Pump();
    EXPECT_EQ(wxWindow::FindFocus(), designer);
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 0u);
}

}  // namespace
