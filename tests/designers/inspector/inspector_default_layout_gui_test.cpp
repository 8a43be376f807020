// The real main frame at its default size and layout with the sample project: the inspector
// has room for a useful number of rows, and the panes around it keep theirs.
#include <gtest/gtest.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;

class InspectorDefaultLayout : public frametest::FrameTest {};

TEST_F(InspectorDefaultLayout, TheInspectorShowsADozenRowsBesideAWholeFormAndAUsableOutput) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* inspector = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
    ASSERT_NE(inspector, nullptr);
    main.RunCommand(cmd::kDefaultLayout);
    designers::CPropertiesList& grid = inspector->Grid();
    ASSERT_TRUE(guitest::WaitFor([&] { return grid.IsShownOnScreen() && grid.GetRoot()->GetChildCount() > 0; }));
    guitest::Pump();
    const int rows = grid.GetClientSize().y / grid.GetRowHeight();
    EXPECT_GE(rows, 10) << grid.GetClientSize().y;
    // The form designer still shows the whole 160-pixel form at zoom 1.
    wxWindow* designer = main.Bars().Pane(BarSlot::FormDesigner);
    EXPECT_GE(designer->GetClientSize().y, 160) << designer->GetClientSize().y;
    // The Output bar keeps the height and width to read a few build lines.
    wxWindow* output = main.Output()->BuildPane();
    EXPECT_GE(output->GetClientSize().y, 60) << output->GetClientSize().y;
    EXPECT_GE(output->GetClientSize().x, 500) << output->GetClientSize().x;
}

}  // namespace
