// The toolbars at the top of the real main frame: a floating Standard toolbar and the editor
// toolbar (the form and function lists) keep their places across restarts and the default layout.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using frametest::FrameTest;
using workbench::CMainFrame;

wxRect PlaceOf(CMainFrame& main) {
    const wxAuiToolBar* bar = main.StandardToolbar();
    return wxRect(main.ScreenToClient(bar->GetScreenPosition()), bar->GetSize());
}

bool ShownAt(CMainFrame& main, const wxRect& place) {
    return guitest::WaitFor([&] { return main.StandardToolbar()->IsShownOnScreen() && PlaceOf(main) == place; });
}

wxRect DefaultPlace(CMainFrame& main) {
    main.Raise();
    EXPECT_TRUE(guitest::WaitFor([&] { return main.StandardToolbar()->IsShownOnScreen(); }));
    guitest::Pump();
    return PlaceOf(main);
}

// The editor toolbar (the form and function lists), found by its pane.
wxWindow* EditorToolbar(CMainFrame& main) { return wxAuiManager::GetManager(main.StandardToolbar())->GetPane("editortoolbar").window; }

wxRect EditorToolbarPlace(CMainFrame& main) {
    const wxWindow* bar = EditorToolbar(main);
    return wxRect(main.ScreenToClient(bar->GetScreenPosition()), bar->GetSize());
}

// Floated from the default layout, the Standard toolbar comes back floating after a restart and
// the editor toolbar stays at the left of its row; the default layout docks both at their places,
// also after the editor toolbar was moved along its row.
TEST_F(FrameTest, AFloatingStandardToolbarComesBackFloatingWithoutMovingTheEditorToolbar) {
    wxRect top;
    wxRect editor;
    wxPoint floating;
    designers::RegisterDesignerBars();
    {
        CMainFrame& main = MakeFrame();
        top = DefaultPlace(main);
        ASSERT_NE(EditorToolbar(main), nullptr);
        editor = EditorToolbarPlace(main);
        EXPECT_GE(editor.y, top.GetBottom());
        // Dragged out by its gripper across the editor toolbar's row: the manager leaves the
        // pane's dock place at the row it passed last, the editor toolbar's own place.
        wxAuiToolBar* bar = main.StandardToolbar();
        wxAuiManager* manager = wxAuiManager::GetManager(bar);
        floating = main.GetScreenPosition() + wxPoint(300, 300);
        manager->GetPane(bar).Row(1).Position(0).FloatingPosition(floating).Float();
        manager->Update();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxGetTopLevelParent(bar) != &main && bar->IsShownOnScreen(); }));
        // Alone in the top dock, the editor toolbar goes up a row, at the left still.
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorToolbarPlace(main).x == editor.x; }));
        CloseFrame();
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        CMainFrame& main = MakeFrame();
        main.Raise();
        wxAuiToolBar* bar = main.StandardToolbar();
        EXPECT_TRUE(guitest::WaitFor([&] { return wxGetTopLevelParent(bar) != &main && bar->IsShownOnScreen(); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorToolbar(main)->IsShownOnScreen() && EditorToolbarPlace(main).x == editor.x; }))
            << EditorToolbarPlace(main).x;
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    main.Raise();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxGetTopLevelParent(main.StandardToolbar()) != &main; }));
    // The editor toolbar moved along its row, as a drag by its gripper leaves it.
    wxAuiManager* manager = wxAuiManager::GetManager(main.StandardToolbar());
    manager->GetPane("editortoolbar").Position(425);
    manager->Update();
    ASSERT_TRUE(guitest::WaitFor([&] { return EditorToolbarPlace(main).x > editor.x + 100; }));
    wxUIActionSimulator().Char('d', wxMOD_ALT);
    EXPECT_TRUE(ShownAt(main, top));
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorToolbarPlace(main) == editor; })) << EditorToolbarPlace(main).x;
}

}  // namespace
