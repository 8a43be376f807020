// The real main frame with the sample project: an object picked in the Project tree brings
// forward the designer that shows it, where the two designers are tabs of one group: the Menu
// Designer, showing that menu bar, for a menu bar, a menu or a menu item; the Form Designer for a
// form or a control. The keys stay in the tree; a designer in a group of its own takes no tab
// from its neighbours.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/menu/menu_designer_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/workbench/frame/bar_host.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;

class DesignerTab : public frametest::FrameTest {
protected:
    // The sample's main form with a menu bar holding a menu with one item.
    void Open() {
        designers::RegisterDesignerBars();
        main = &MakeFrame();
        main->Raise();
        MakeSample();
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &form));
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button));
        bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
        ASSERT_GT(bar, 0);
        menu = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
        ASSERT_GT(menu, 0);
        item = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuItem, menu, 20, 20);
        ASSERT_GT(item, 0);
        resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        ASSERT_NE(resources, nullptr);
        resources->Tree().ExpandAll();
        guitest::Pump();
    }
    designers::CKovraTreeCtrl& Tree() const { return resources->Tree(); }
    const ui::Defined* Object(int id) const { return studio->GetPtr(id); }
    designers::CMenuDesignerBar& MenuDesigner() const {
        return dynamic_cast<designers::CMenuDesignerBar&>(*ide::bars::MenuDesigner());
    }
    std::optional<BarSlot> FrontOf(BarGroup group) const { return main->Bars().Layout().ActiveIn(group); }
    // Clicks the object's node as a developer does; the tree has the keys after it.
    void Pick(int id) {
        guitest::ClickAt(treetest::ItemPoint(Tree(), id));
        ASSERT_TRUE(guitest::WaitFor([&] { return Tree().GetSelectedObjectId() == id && Tree().HasFocus(); }));
        guitest::Pump();
    }

    CMainFrame* main = nullptr;
    int form = 0;
    int button = 0;
    int bar = 0;
    int menu = 0;
    int item = 0;
    designers::CProjectResourceBar* resources = nullptr;
};

TEST_F(DesignerTab, APickedObjectBringsItsDesignerForwardAndTheKeysStayInTheTree) {
    Open();
    ASSERT_EQ(main->Bars().Layout().GroupOf(BarSlot::MenuDesigner), BarGroup::RightTop);
    ASSERT_EQ(main->Bars().Layout().GroupOf(BarSlot::FormDesigner), BarGroup::RightTop);
    const struct {
        const char* what;
        int id;
        BarSlot front;
    } picks[] = {
        {"the form", form, BarSlot::FormDesigner},
        {"a menu item", item, BarSlot::MenuDesigner},
        {"a control", button, BarSlot::FormDesigner},
        {"the menu bar", bar, BarSlot::MenuDesigner},
        {"the form again", form, BarSlot::FormDesigner},
        {"a menu", menu, BarSlot::MenuDesigner},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.what);
        Pick(pick.id);
        EXPECT_EQ(FrontOf(BarGroup::RightTop), pick.front);
        EXPECT_TRUE(Tree().HasFocus());
        if (pick.front == BarSlot::MenuDesigner) {
            EXPECT_EQ(MenuDesigner().ShownBarId(), bar);
        }
    }

    // The arrow keys move through the tree telling nobody; Return picks the object they reached:
    // the form or one of its controls, above the menu bar.
    wxUIActionSimulator sim;
    const int above = [&] {
        const designers::CKovraTreeCtrl& tree = Tree();
        return tree.ObjectOf(tree.GetPrevVisible(tree.FindNode(bar)))->Id();
    }();
    ASSERT_TRUE(above == form || Object(above)->Parent() == Object(form)) << above;
    Pick(bar);
    ASSERT_EQ(FrontOf(BarGroup::RightTop), BarSlot::MenuDesigner);
    sim.Char(WXK_UP);
    guitest::Pump();
    ASSERT_EQ(Tree().GetSelectedObjectId(), above);
    EXPECT_EQ(FrontOf(BarGroup::RightTop), BarSlot::MenuDesigner);
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return FrontOf(BarGroup::RightTop) == BarSlot::FormDesigner; }));
    guitest::Pump();
    EXPECT_TRUE(Tree().HasFocus()) << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"none");
}

TEST_F(DesignerTab, ADesignerInAGroupOfItsOwnTakesNoTabFromItsNeighbours) {
    Open();
    // The Menu Designer moved beside the inspector.
    main->Bars().MoveToGroup(BarSlot::MenuDesigner, BarGroup::Right);
    main->Bars().Activate(BarSlot::Inspection, false);
    guitest::Pump();
    ASSERT_EQ(FrontOf(BarGroup::RightTop), BarSlot::FormDesigner);
    ASSERT_EQ(FrontOf(BarGroup::Right), BarSlot::Inspection);
    for (int id : {item, form, bar}) {
        Pick(id);
        EXPECT_EQ(FrontOf(BarGroup::RightTop), BarSlot::FormDesigner) << id;
        EXPECT_EQ(FrontOf(BarGroup::Right), BarSlot::Inspection) << id;
    }
    EXPECT_EQ(MenuDesigner().ShownBarId(), bar);
}

// A project opened shows its first form in the trees and the inspector; the Form Designer comes
// forward to show it, whichever designer was in front before, in this window or the last one.
TEST_F(DesignerTab, AProjectOpenedAgainShowsItsFirstFormWithTheFormDesignerInFront) {
    Open();
    const std::string path = studio->GetProjectPath();
    ASSERT_TRUE(studio->ProjectSave());
    for (const bool newWindow : {false, true}) {
        SCOPED_TRACE(newWindow ? "in a new window" : "in the same window");
        // Another node each time, so that the two clicks make no double-click.
        Pick(newWindow ? bar : item);
        ASSERT_EQ(FrontOf(BarGroup::RightTop), BarSlot::MenuDesigner);
        ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
        if (newWindow) {
            // The layout saved with the Menu Designer in front is the new window's.
            CloseFrame();
            main = &MakeFrame();
            main->Raise();
            guitest::Pump();
            ASSERT_EQ(FrontOf(BarGroup::RightTop), BarSlot::MenuDesigner);
        }
        ASSERT_TRUE(studio->OpenProject(path));
        guitest::Pump();
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &form));
        resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        ASSERT_NE(resources, nullptr);
        EXPECT_TRUE(guitest::WaitFor([&] { return Tree().GetSelectedObjectId() == form; }));
        EXPECT_EQ(ide::bars::Inspector()->Selected(), form);
        EXPECT_EQ(ide::bars::FormDesigner()->ShownFormId(), form);
        EXPECT_EQ(FrontOf(BarGroup::RightTop), BarSlot::FormDesigner);
        resources->Tree().ExpandAll();
        guitest::Pump();
    }
}

}  // namespace
