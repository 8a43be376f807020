// The real main frame with the sample project: the inspector shows the object the Project tree
// highlights when the developer comes back to the tree, after a file opened from the Source tree
// took the inspector elsewhere.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;

class InspectorFollowsTree : public frametest::FrameTest {
protected:
    // The tab of a bar in its group's tab row, found where the tab row says it is.
    static std::optional<wxPoint> TabOf(CMainFrame& main, BarGroup group, BarSlot bar) {
        wxAuiNotebook* book = main.Bars().GroupBook(group);
        wxAuiTabCtrl* tabs = book->GetActiveTabCtrl();
        const wxSize size = tabs->GetClientSize();
        for (int x = 0; x < size.x; x += 4) {
            wxWindow* page = nullptr;
            if (tabs->TabHitTest(x, size.y / 2, &page) && page == main.Bars().Pane(bar))
                return tabs->ClientToScreen(wxPoint(x + 10, size.y / 2));
        }
        return std::nullopt;
    }
    static bool ShowsRows(designers::CPropertiesViewBar& inspector) { return inspector.Grid().GetRoot()->GetChildCount() > 0; }
};

TEST_F(InspectorFollowsTree, BackInTheProjectTreeTheInspectorShowsItsHighlightedObject) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    auto* sources = dynamic_cast<designers::CProjectSourceBar*>(ide::bars::SourceTree());
    auto* inspector = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
    ASSERT_TRUE(resources && sources && inspector);
    const project& sample = *studio->GetCurrentProject();
    const int app = sample.ResourceRoot().Id();
    int source = 0;
    ASSERT_TRUE(sample.FileRoot().FindIdByName("mainForm.qc", &source));

    // The application picked in the Project tree.
    guitest::ClickAt(treetest::ItemPoint(resources->Tree(), app));
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == app && ShowsRows(*inspector); }));

    // The Source tab, the form's source opened with a double click: the inspector goes with it.
    std::optional<wxPoint> tab;
    ASSERT_TRUE(guitest::WaitFor([&] { return (tab = TabOf(main, BarGroup::Left, BarSlot::Source)).has_value(); }));
    guitest::ClickAt(*tab);
    ASSERT_TRUE(guitest::WaitFor([&] { return sources->Tree().IsShownOnScreen(); }));
    guitest::ClickAt(treetest::ItemPoint(sources->Tree(), source), true);
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActiveEditor() != nullptr; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() != app; }));

    // Back on the Project tab, the application it still highlights is in the inspector again.
    ASSERT_TRUE(guitest::WaitFor([&] { return (tab = TabOf(main, BarGroup::Left, BarSlot::Project)).has_value(); }));
    guitest::ClickAt(*tab);
    ASSERT_TRUE(guitest::WaitFor([&] { return resources->Tree().IsShownOnScreen(); }));
    ASSERT_EQ(resources->Tree().GetSelectedObjectId(), app);
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == app && ShowsRows(*inspector); }))
        << inspector->GetObjectId();

    // Whatever emptied the inspector, a click on the highlighted item fills it again.
    inspector->Clear();
    guitest::ClickAt(treetest::ItemPoint(resources->Tree(), app));
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == app && ShowsRows(*inspector); }))
        << inspector->GetObjectId();
}

}  // namespace
