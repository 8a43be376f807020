// The real main frame with the sample project: a Name typed into okButton's row and not taken yet,
// then a click elsewhere (a control or the form in the Form Designer, a node of the Project tree,
// another row of the inspector, a menu in the Menu Designer, a tool of the toolbox). A refused
// name stops the click: the balloon says why, the editor keeps the text and the keys, and no
// selection or model value changes. A name the row takes is taken as one undo step and the click
// goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/aui/auibook.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/menu/menu_designer_bar.h"
#include "kovra/designers/toolbox/kovra_toolbox.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_host.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "tests/designers/form/form_point.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using workbench::BarSlot;

// Where the developer clicks while okButton's Name row holds the typed text.
enum class Place { DesignerControl, DesignerForm, TreeNode, OtherRow, MenuDesigner, ToolBox };

const char* NameOf(Place place) {
    switch (place) {
    case Place::DesignerControl: return "the label in the Form Designer";
    case Place::DesignerForm: return "the form in the Form Designer";
    case Place::TreeNode: return "the label's node in the Project tree";
    case Place::OtherRow: return "the Text row of the inspector";
    case Place::MenuDesigner: return "a menu in the Menu Designer";
    case Place::ToolBox: return "a tool of the toolbox";
    }
    return "";
}

constexpr Place kPlaces[] = {Place::DesignerControl, Place::DesignerForm, Place::TreeNode,
                             Place::OtherRow,        Place::MenuDesigner, Place::ToolBox};

// What each bar has selected.
struct Selection {
    int inspected = 0;
    std::string row;  // the selected row's name
    std::vector<int> designer;
    int tree = 0;
    std::vector<int> menus;
    int tool = 0;
    bool operator==(const Selection&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Selection& s) {
    out << "inspected " << s.inspected << ", row " << s.row << ", designer";
    for (int id : s.designer) out << ' ' << id;
    out << ", tree " << s.tree << ", menus";
    for (int id : s.menus) out << ' ' << id;
    return out << ", tool " << s.tool;
}

class PressElsewhere : public frametest::FrameTest {
protected:
    // The sample with a menu bar of one menu on its form, so that the Menu Designer has one to
    // show.
    void SetUp() override {
        designers::RegisterDesignerBars();
        MakeFrame();
        frame->Raise();
        MakeSample();
        const ui::Defined& root = studio->GetCurrentProject()->ResourceRoot();
        ASSERT_TRUE(root.FindIdByName("mainForm", &form_) && root.FindIdByName("okButton", &button_) &&
                    root.FindIdByName("welcomeLabel", &label_));
        const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form_, 20, 20);
        ASSERT_GT(bar, 0);
        menu_ = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
        ASSERT_GT(menu_, 0);
        designer_ = dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
        resources_ = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        menus_ = dynamic_cast<designers::CMenuDesignerBar*>(ide::bars::MenuDesigner());
        ASSERT_TRUE(designer_ && resources_ && inspector_ && menus_);
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    designers::CKovraToolBox* ToolBox() {
        return dynamic_cast<designers::CKovraToolBox*>(frame->Bars().Content(BarSlot::ToolBox));
    }
    std::string EditorText() { return inspectortest::EditorText(Grid()); }
    std::string NameOfButton() { return studio->GetPtr(button_)->Name(); }

    Selection Selected() {
        Selection s;
        s.inspected = inspector_->GetObjectId();
        s.row = Grid().GetSelection() ? Grid().GetSelection()->GetName().utf8_string() : "none";
        s.designer = designer_->SelectedIds();
        s.tree = resources_->Tree().GetSelectedObjectId();
        s.menus = menus_->SelectedIds();
        s.tool = ToolBox() ? ToolBox()->GetSelectedTool() : -1;
        return s;
    }

    static BarSlot SlotOf(Place place) {
        switch (place) {
        case Place::TreeNode: return BarSlot::Project;
        case Place::MenuDesigner: return BarSlot::MenuDesigner;
        case Place::ToolBox: return BarSlot::ToolBox;
        default: return BarSlot::FormDesigner;
        }
    }

    // okButton picked with a click in the Form Designer, then the bar of the place brought in
    // front, and the text typed over the Name row's value without Return.
    void TypeIntoNameRow(Place place, const std::string& text) {
        frame->Bars().Activate(BarSlot::FormDesigner, false);
        frame->Bars().Activate(BarSlot::Project, false);
        designer_->ShowObject(form_);
        ASSERT_TRUE(guitest::WaitFor([&] { return designer_->IsShownOnScreen(); }));
        guitest::ClickAt(DesignerPoint(button_));
        ASSERT_TRUE(guitest::WaitFor([&] {
            return inspector_->GetObjectId() == button_ && resources_->Tree().GetSelectedObjectId() == button_;
        }));
        frame->Bars().Activate(SlotOf(place), false);
        const auto placeShown = [&] {
            switch (place) {
            case Place::MenuDesigner: return menus_->IsShownOnScreen() && !menus_->Tracker().Trackers().empty();
            case Place::ToolBox: return ToolBox() && ToolBox()->IsShownOnScreen();
            case Place::TreeNode: return resources_->Tree().IsShownOnScreen();
            default: return designer_->IsShownOnScreen();
            }
        };
        ASSERT_TRUE(guitest::WaitFor(placeShown));
        guitest::Pump();
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(Grid(), Grid().RowOfProperty(ui::kPropName), text));
        controls::ForgetShownInputErrors();
    }

    wxPoint DesignerPoint(int id) {
        const ui::Defined& o = *studio->GetPtr(id);
        return formtest::ScreenOf(*designer_, o.GetProp(ui::kPropX).GetInt() + 2, o.GetProp(ui::kPropY).GetInt() + 2);
    }

    // The point once it has held for a while: the toolkit may still scroll a window to the
    // editor that has the keys some time after the last key, which moves the rows under the mouse.
    static wxPoint Settled(const std::function<wxPoint()>& point) {
        using Clock = std::chrono::steady_clock;
        wxPoint at = point();
        auto since = Clock::now();
        guitest::WaitFor([&] {
            const wxPoint now = point();
            if (now != at) {
                at = now;
                since = Clock::now();
            }
            return Clock::now() - since >= std::chrono::milliseconds(300);
        });
        return at;
    }

    wxPoint PointOf(Place place) {
        switch (place) {
        case Place::DesignerControl:
            return DesignerPoint(label_);
        case Place::DesignerForm: {
            // Low in the form, below its controls.
            const ui::Rect r = dynamic_cast<const ui::IDrawable&>(*studio->GetPtr(form_)).GetRect();
            return formtest::ScreenOf(*designer_, r.left + 10, r.bottom - 6);
        }
        case Place::TreeNode:
            return Settled([&] { return treetest::ItemPoint(resources_->Tree(), label_); });
        case Place::OtherRow:
            return Settled([&] { return inspectortest::ValuePoint(Grid(), Grid().RowOfProperty(ui::kPropText)); });
        case Place::MenuDesigner: {
            const ui::Rect r = dynamic_cast<const ui::IDrawable&>(*studio->GetPtr(menu_)).GetRect();
            const int zoom = menus_->ViewZoom();
            return menus_->ClientToScreen(wxPoint((r.left + 2) * zoom + 1, (r.top + 2) * zoom + 1));
        }
        case Place::ToolBox: {
            designers::CKovraToolBox* toolbox = ToolBox();
            return toolbox->ClientToScreen(wxPoint(30, designers::ToolPageLayout::RowTop(kLabelTool) + 8));
        }
        }
        return {};
    }

    // Whether the click on the place was carried out: what it picks is selected.
    bool ClickWentOn(Place place) {
        const Selection s = Selected();
        switch (place) {
        case Place::DesignerControl: return s.inspected == label_ && s.designer == std::vector<int>{label_};
        case Place::DesignerForm: return s.inspected == form_ && s.designer == std::vector<int>{form_};
        case Place::TreeNode: return s.inspected == label_ && s.tree == label_;
        case Place::OtherRow: return s.row == Grid().RowOfProperty(ui::kPropText)->GetName().utf8_string();
        case Place::MenuDesigner: return s.menus == std::vector<int>{menu_};
        case Place::ToolBox: return s.tool == kLabelTool;
        }
        return false;
    }

    // The refusal said in the balloon, the text kept in the editor with the keys, and nothing
    // else changed.
    void ExpectRefused(const Selection& before, const std::string& name, std::size_t steps) {
        EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        guitest::Pump();
        if (!controls::ShownInputErrors().empty()) {
            EXPECT_EQ(controls::ShownInputErrors().back().text, "Name welcomeLabel is already in use");
        }
        EXPECT_NE(controls::ShownBalloonWindow(), nullptr);
        EXPECT_EQ(EditorText(), "welcomeLabel");
        EXPECT_TRUE(Grid().IsEditorFocused());
        EXPECT_EQ(Selected(), before);
        EXPECT_EQ(NameOfButton(), name);
        EXPECT_EQ(studio->UndoCount(), steps);
    }

    // Leaves the place as the next case needs it: no tool armed.
    void Tidy() {
        if (ToolBox()) ToolBox()->SelectNone();
        guitest::Pump();
    }
    static constexpr int kLabelTool = 1;
    int form_ = 0, button_ = 0, label_ = 0, menu_ = 0;
    designers::CFormDesignerBar* designer_ = nullptr;
    designers::CProjectResourceBar* resources_ = nullptr;
    designers::CPropertiesViewBar* inspector_ = nullptr;
    designers::CMenuDesignerBar* menus_ = nullptr;
};

TEST_F(PressElsewhere, ARefusedNameStaysInItsEditorWithTheBalloonAndTheClickIsNotCarriedOut) {
    int index = 0;
    for (const Place place : kPlaces) {
        SCOPED_TRACE(NameOf(place));
        TypeIntoNameRow(place, "welcomeLabel");
        if (HasFatalFailure()) return;
        const Selection before = Selected();
        const std::string name = NameOfButton();
        const std::size_t steps = studio->UndoCount();

        guitest::ClickAt(PointOf(place));
        ExpectRefused(before, name, steps);

        // A click in the editor is the developer mending the name: it goes on there, and with
        // the name mended the same click elsewhere is carried out.
        wxWindow* editorWindow = Grid().GetEditorControl();
        if (!editorWindow) {
            Tidy();
            continue;
        }
        const wxRect editor = editorWindow->GetScreenRect();
        guitest::ClickAt(wxPoint(editor.GetRight() - 4, editor.y + editor.height / 2));
        const std::string mended = "welcomeLabel" + std::to_string(++index);
        wxUIActionSimulator sim;
        sim.Char(WXK_END);
        sim.Text(mended.substr(mended.size() - 1).c_str());
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == mended; })) << EditorText();
        EXPECT_TRUE(Grid().IsEditorFocused());
        EXPECT_EQ(Selected(), before);
        guitest::ClickAt(PointOf(place));
        EXPECT_TRUE(guitest::WaitFor([&] { return NameOfButton() == mended; })) << NameOfButton();
        EXPECT_TRUE(guitest::WaitFor([&] { return ClickWentOn(place); })) << Selected();
        EXPECT_EQ(studio->UndoCount(), steps + 1);
        Tidy();
    }
}

// Escape gives the typed name up: the row shows the name it has, and the next click goes on.
TEST_F(PressElsewhere, EscapeGivesUpARefusedNameAndTheNextClickIsCarriedOut) {
    TypeIntoNameRow(Place::TreeNode, "welcomeLabel");
    const Selection before = Selected();
    const std::size_t steps = studio->UndoCount();
    guitest::ClickAt(PointOf(Place::TreeNode));
    ExpectRefused(before, "okButton", steps);
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "okButton"; })) << EditorText();
    guitest::ClickAt(PointOf(Place::TreeNode));
    EXPECT_TRUE(guitest::WaitFor([&] { return ClickWentOn(Place::TreeNode); })) << Selected();
    EXPECT_EQ(NameOfButton(), "okButton");
    EXPECT_EQ(studio->UndoCount(), steps);
}

// A right click on a tab is refused as a left click is: its press and its release are one click,
// so the tab's menu (a bar group's Auto Hide, a source editor's Close and moves) never opens and
// the row keeps its editor, the keys and the balloon in sight.
TEST_F(PressElsewhere, ARefusedNameKeepsTheTabMenusOfTheBarGroupsAndTheEditorsClosed) {
    const std::filesystem::path source = tmp / "other.qc";
    std::ofstream(source) << "int a;\n";
    ASSERT_TRUE(frame->Documents().Open(source.string()));
    wxAuiNotebook& editors = *frame->DocumentBook();
    ASSERT_EQ(editors.GetPageCount(), 1u);
    const BarSlot mine = BarSlot::Inspection;
    wxAuiNotebook* inspection = frame->Bars().GroupBook(frame->Bars().Layout().GroupOf(mine));
    wxAuiNotebook* project = frame->Bars().GroupBook(frame->Bars().Layout().GroupOf(BarSlot::Project));
    struct Case {
        const char* name;
        wxAuiNotebook* book;
        wxWindow* page;
    };
    const Case cases[] = {
        {"the Inspection tab", inspection, frame->Bars().Pane(mine)},
        {"the Project tab, of another group", project, frame->Bars().Pane(BarSlot::Project)},
        {"a source editor's tab", &editors, editors.GetPage(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeIntoNameRow(Place::TreeNode, "welcomeLabel");
        if (HasFatalFailure()) return;
        const Selection before = Selected();
        const std::size_t steps = studio->UndoCount();
        wxAuiTabCtrl* tabs = nullptr;
        int index = -1;
        ASSERT_TRUE(c.book->FindTab(c.page, &tabs, &index));
        ASSERT_TRUE(guitest::WaitFor([&] { return !tabs->GetPage(index).rect.IsEmpty(); }));
        const wxRect tab = tabs->GetPage(index).rect;
        {
            // Were the menu to open, its first entry would be chosen.
            guitest::PopupChooser chooser(*c.book, 0);
            wxUIActionSimulator sim;
            sim.MouseMove(tabs->ClientToScreen(wxPoint(tab.x + tab.width / 2, tab.y + tab.height / 2)));
            guitest::Pump();
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            ExpectRefused(before, "okButton", steps);
            guitest::Pump();
            EXPECT_FALSE(chooser.Opened()) << "the menu showed";
        }
        EXPECT_FALSE(frame->Bars().IsAutoHidden(mine));
        EXPECT_TRUE(inspection->IsShownOnScreen());
        EXPECT_EQ(editors.GetPageCount(), 1u);
        // The keys are still the row's.
        wxUIActionSimulator().Text("X");
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "welcomeLabelX"; })) << EditorText();
        wxUIActionSimulator().Char(WXK_ESCAPE);
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "okButton"; })) << EditorText();
        Tidy();
    }
}

TEST_F(PressElsewhere, AnAcceptedNameIsTakenAsOneStepAndTheClickGoesOn) {
    int index = 0;
    for (const Place place : kPlaces) {
        SCOPED_TRACE(NameOf(place));
        const std::string name = "goButton" + std::to_string(++index);
        TypeIntoNameRow(place, name);
        if (HasFatalFailure()) return;
        const std::size_t steps = studio->UndoCount();

        guitest::ClickAt(PointOf(place));
        EXPECT_TRUE(guitest::WaitFor([&] { return NameOfButton() == name; })) << NameOfButton();
        EXPECT_TRUE(guitest::WaitFor([&] { return ClickWentOn(place); })) << Selected();
        guitest::Pump();
        EXPECT_EQ(studio->UndoCount(), steps + 1);
        EXPECT_TRUE(controls::ShownInputErrors().empty());
        Tidy();
    }
}

}  // namespace
