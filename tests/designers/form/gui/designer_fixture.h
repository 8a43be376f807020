// The real designers and the toolbox in a plain frame, over the sample project opened through
// the project service, with recording stand-ins for the trees and the inspector.
#pragma once

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/menu/menu_designer_bar.h"
#include "kovra/designers/toolbox/kovra_toolbox.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/gui/object_clipboard.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/editing/recording_bars.h"
#include "tests/project/studio_fixture.h"

namespace designers::test {

// The frame is the parent of the toolbox and both designers, so wxWidgets deletes them with it and
// the raw pointers must not be used after TearDown. The inspector and the tree are members of the
// fixture.
class DesignerGuiTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        ASSERT_TRUE(studio->OpenProject(MakeProject()));
        studio->CheckPoint(0);
        frame = new wxFrame(nullptr, wxID_ANY, "designers", wxPoint(0, 0), wxSize(1000, 560));
        toolbox = new CKovraToolBox(frame);
        toolbox->SetSize(0, 0, 150, 400);
        designer = new CFormDesignerBar(frame);
        designer->SetSize(160, 0, 400, 400);
        menus = new CMenuDesignerBar(frame);
        menus->SetSize(570, 0, 420, 300);
        for (ide::ControlBar* bar : std::initializer_list<ide::ControlBar*>{designer, menus, &inspector, &resourceTree})
            ide::bars::Register(bar);
        CObjectClipboard::Init(frame);
        // The simulator sends real input to the desktop, so the frame must be visible and active
        // before a test clicks or types.
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
        // Tests rely on this zoom: the form point (60, 140) lies at the client point (120, 280).
        designer->SetZoom(2);
        designer->ShowObject(kMainForm);
        guitest::Pump();
    }
    void TearDown() override {
        // The registry holds plain pointers to the bars, so it is emptied before the frame takes
        // them down.
        ide::ClearRegistry();
        frame->Destroy();
        guitest::Pump();
        StudioTest::TearDown();
    }

    ui::Defined* Object(int id) { return studio->GetPtr(id); }
    // The id must name an existing drawable object: the pointer is dereferenced unchecked, and the
    // reference cast throws for another type.
    ui::Rect RectOf(int id) { return dynamic_cast<ui::IDrawable&>(*Object(id)).GetRect(); }
    wxPoint Screen(wxWindow* window, int x, int y) { return window->ClientToScreen(wxPoint(x, y)); }
    // A press at a client point of the window, moves through the points, and the release.
    void Drag(wxWindow* window, wxPoint from, std::initializer_list<wxPoint> through) {
        // Events are pumped after each input so that the window handles one step before the next
        // is sent.
        sim.MouseMove(Screen(window, from.x, from.y));
        guitest::Pump();
        sim.MouseDown();
        guitest::Pump();
        for (const wxPoint& p : through) {
            sim.MouseMove(Screen(window, p.x, p.y));
            guitest::Pump();
        }
        sim.MouseUp();
        guitest::Pump();
    }
    void Focus(wxWindow* window) {
        window->SetFocus();
        // Keys typed before the focus has arrived would go to another window.
        ASSERT_TRUE(guitest::WaitFor([window] { return window->HasFocus(); }));
    }

    static constexpr int kMainForm = 1000;
    static constexpr int kTitleLabel = 1001;
    static constexpr int kOkButton = 1002;
    static constexpr int kNameField = 1003;
    static constexpr int kMenuBar = 1300;
    static constexpr int kUndoItem = 1301;

    // Must stay declared before the two recorders, which are constructed from it.
    Journal journal;
    RecordingInspector inspector{journal};
    RecordingTree resourceTree{journal, "res", ide::kResourceTreeBar};
    wxFrame* frame = nullptr;
    CKovraToolBox* toolbox = nullptr;
    CFormDesignerBar* designer = nullptr;
    CMenuDesignerBar* menus = nullptr;
    wxUIActionSimulator sim;
};

}  // namespace designers::test
