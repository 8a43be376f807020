// The real main frame with the sample project, whose main form gets a menu bar of two menus, the
// first holding one item, shown in the menu designer; the Project tree expanded.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/menu/menu_designer_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace menutest {

using namespace workbench;

class MenuFrameTest : public frametest::FrameTest {
protected:
    // The sample's main form with a menu bar of two menus, the first holding one item, shown in
    // the menu designer.
    void MakeMenus() {
        designers::RegisterDesignerBars();
        CMainFrame& main = MakeFrame();
        main.Raise();
        MakeSample();
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &form));
        bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
        ASSERT_GT(bar, 0);
        first = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
        second = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        item = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuItem, first, 20, 20);
        ASSERT_GT(item, 0);
        resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        ASSERT_NE(resources, nullptr);
        resources->Tree().ExpandAll();
        ide::NotifyObjectSelected(item, ide::kResourceTreeBar);
        ide::OpenObject(item);
        menus = dynamic_cast<designers::CMenuDesignerBar*>(ide::bars::MenuDesigner());
        ASSERT_NE(menus, nullptr);
        ASSERT_TRUE(guitest::WaitFor([&] { return menus->IsShownOnScreen() && menus->ShownBarId() == bar; }));
        guitest::Pump();
    }
    const ui::Defined* Object(int id) const { return studio->GetPtr(id); }
    ui::Rect RectOf(int id) const { return dynamic_cast<const ui::IDrawable&>(*Object(id)).GetRect(); }
    // The screen point of a form point of the menu designer.
    wxPoint Screen(int x, int y) const {
        const int zoom = ide::FormDesigner::Zoom();
        return menus->ClientToScreen(wxPoint(x * zoom + 1, y * zoom + 1));
    }
    // The tree items of the object with that id.
    int ItemsOf(int id) const {
        designers::CKovraTreeCtrl& tree = resources->Tree();
        int count = 0;
        tree.Walk([&](const wxTreeItemId& node) {
            const ui::Defined* object = tree.ObjectOf(node);
            if (object && object->HasId() && object->Id() == id) ++count;
            return true;
        });
        return count;
    }
    // Where the designer draws each object: its place in the tracker list.
    std::ptrdiff_t DrawnAt(int id) const {
        const auto& trackers = menus->Tracker().Trackers();
        const auto found = std::find_if(trackers.begin(), trackers.end(), [id](const auto& t) { return t->ObjectId() == id; });
        return found == trackers.end() ? -1 : found - trackers.begin();
    }

    // Dark pixels the X server shows in the left half of the object's box, away from its frame:
    // the start of its text.
    int TextPixelsShown(int id, const std::string& png) const {
        const ui::Rect r = RectOf(id);
        const wxPoint from = Screen(r.left + 3, r.top + 2);
        const wxPoint to = Screen((r.left + r.right) / 2, r.bottom - 2);
        if (!guitest::CaptureScreen(wxRect(from, to), png)) return -1;
        wxImage image(png);
        if (!image.IsOk()) return -1;
        int dark = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 80) ++dark;
        return dark;
    }

    int form = 0, bar = 0, first = 0, second = 0, item = 0;
    designers::CProjectResourceBar* resources = nullptr;
    designers::CMenuDesignerBar* menus = nullptr;
};

}  // namespace menutest
