// The real main frame with the sample project: after an edit, an undo or a redo, the Project
// tree, the designers and the inspector show the model as it is, and agree on one selection.
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/menu/menu_designer_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_host.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/editing/recording_bars.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;

class UndoViews : public frametest::FrameTest {
protected:
    void Open() {
        designers::RegisterDesignerBars();
        CMainFrame& main = MakeFrame();
        frame = &main;
        main.Raise();
        MakeSample();
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &form));
        resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        ASSERT_NE(resources, nullptr);
        main.Documents().CloseAll();
    }
    const ui::Defined* Object(int id) const { return studio->GetPtr(id); }
    // The names the tree lists under the object's node, in its order.
    std::vector<std::string> TreeChildren(int id) const {
        designers::CKovraTreeCtrl& tree = resources->Tree();
        std::vector<std::string> names;
        const wxTreeItemId node = tree.FindNode(id);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree.GetFirstChild(node, cookie); c.IsOk(); c = tree.GetNextChild(node, cookie))
            names.push_back(tree.GetItemText(c).utf8_string());
        return names;
    }
    // The names of the object's children, or with siblings true of its parent's.
    std::vector<std::string> ModelChildren(int id, bool siblings = false) const {
        const ui::Defined* object = siblings ? Object(id)->Parent() : Object(id);
        std::vector<std::string> names;
        for (const auto& child : object->Children()) names.push_back(child->Name());
        return names;
    }
    // Clicks the object's node, so that the tree has the keys as a developer's click gives it.
    void ClickInTree(int id) {
        designers::CKovraTreeCtrl& tree = resources->Tree();
        guitest::ClickAt(treetest::ItemPoint(tree, id));
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &tree; }));
    }

    // Chooses the command from the object's context menu in the Project tree, as a developer
    // does: a right-click on its node, then the keys to the entry.
    void ChooseInTree(int id, int commandId) { ChooseInTree(*Object(id), resources->Tree().FindNode(id), commandId); }
    // The same on a node of an object without an id (the forms folder).
    void ChooseInTree(const ui::Defined& object, const wxTreeItemId& node, int commandId) {
        int place = 0;
        for (const ui::MenuCommand& command : dynamic_cast<const ui::Interactable&>(object).Commands()) {
            if (command.commandId == commandId) break;
            if (!(command.flags & ui::MenuCommand::kSeparator)) ++place;
        }
        designers::CKovraTreeCtrl& tree = resources->Tree();
        guitest::PopupChooser chooser(tree, place);
        sim.MouseMove(treetest::ItemPoint(tree, node));
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        guitest::Pump();
    }
    // What the tree, the inspector and the form designer show selected, for a failure's message.
    std::string Shown() const {
        const std::vector<int> inDesigner = ide::bars::FormDesigner()->SelectedIds();
        std::string text = "tree " + std::to_string(resources->Tree().GetSelectedObjectId()) + ", inspector " +
                           std::to_string(ide::bars::Inspector()->Selected()) + " (" + InspectedName() + "), designer";
        for (int id : inDesigner) text += " " + std::to_string(id);
        return text;
    }
    // The name the inspector's Name row shows; empty when it has none.
    static std::string InspectedName() {
        const auto& inspector = dynamic_cast<designers::CPropertiesViewBar&>(*ide::bars::Inspector());
        const wxPGProperty* row = inspector.Grid().RowOfProperty(ui::kPropName);
        return row ? row->GetValueAsString().utf8_string() : std::string();
    }
    // Every bar shows one and the same object, the inspector with its rows.
    bool AgreeOn(int id) const {
        return resources->Tree().GetSelectedObjectId() == id && ide::bars::Inspector()->Selected() == id &&
               InspectedName() == Object(id)->Name() && ide::bars::FormDesigner()->SelectedIds() == std::vector<int>{id};
    }
    // The menu bar selected in the tree, the inspector and the menu designer.
    bool AgreeOnMenuBar(int bar) const {
        return resources->Tree().GetSelectedObjectId() == bar && ide::bars::Inspector()->Selected() == bar &&
               MenuDesigner().ShownBarId() == bar;
    }
    designers::CMenuDesignerBar& MenuDesigner() const {
        return dynamic_cast<designers::CMenuDesignerBar&>(*ide::bars::MenuDesigner());
    }

    // The designer in front of the group the two designers share.
    std::optional<BarSlot> FrontDesigner() const { return frame->Bars().Layout().ActiveIn(BarGroup::RightTop); }
    // The text the inspector's row of the property shows; empty when it has none.
    static std::string RowText(int propId) {
        const auto& inspector = dynamic_cast<designers::CPropertiesViewBar&>(*ide::bars::Inspector());
        const wxPGProperty* row = inspector.Grid().RowOfProperty(propId);
        return row ? row->GetValueAsString().utf8_string() : std::string();
    }

    CMainFrame* frame = nullptr;
    int form = 0;
    designers::CProjectResourceBar* resources = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(UndoViews, AFormRebuiltByUndoOrRedoListsItsMenuBarWhereItWas) {
    Open();
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
    ASSERT_GT(bar, 0);
    const std::vector<std::string> shown = TreeChildren(form);
    EXPECT_EQ(shown, ModelChildren(form));
    const int label = IdeDispatch(ide::kResourceTreeBar, kActionAddLabel, form, 20, 20);
    ASSERT_GT(label, 0);

    // Ctrl+Z in the tree takes the label away again: the form is rebuilt from the snapshot.
    ClickInTree(form);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(label) == nullptr; }));
    guitest::Pump();
    EXPECT_EQ(ModelChildren(form), shown);
    EXPECT_EQ(TreeChildren(form), shown);
    // And the redo brings it back after the form's other children.
    sim.Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(label) != nullptr; }));
    guitest::Pump();
    std::vector<std::string> again = shown;
    again.push_back(Object(label)->Name());
    EXPECT_EQ(ModelChildren(form), again);
    EXPECT_EQ(TreeChildren(form), again);
}

TEST_F(UndoViews, AnObjectAddedFromTheTreeIsTheOneTheTreeAndTheInspectorShow) {
    Open();
    // Add Menu Bar from the form's menu; then Add Menu from the new bar's.
    ChooseInTree(form, kActionAddMenuBar);
    int bar = 0;
    ASSERT_TRUE(guitest::WaitFor([&] {
        for (const auto& child : Object(form)->Children())
            if (dynamic_cast<const ui::MenuBar*>(child.get())) bar = child->Id();
        return bar != 0;
    }));
    guitest::Pump();
    EXPECT_EQ(resources->Tree().GetSelectedObjectId(), bar);
    EXPECT_EQ(ide::bars::Inspector()->Selected(), bar);
    ChooseInTree(bar, kActionAddMenu);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Object(bar)->Children().empty(); }));
    guitest::Pump();
    const int menu = Object(bar)->Children().front()->Id();
    EXPECT_EQ(resources->Tree().GetSelectedObjectId(), menu);
    EXPECT_EQ(ide::bars::Inspector()->Selected(), menu);
}

TEST_F(UndoViews, UndoAndRedoOfACutAndAPasteLeaveOneSelectionInTreeDesignerAndInspector) {
    Open();
    ide::FormDesignerBar& designer = *ide::bars::FormDesigner();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    int button = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button));
    // The button cut from the Project tree, pasted back into its form in the designer.
    ClickInTree(button);
    sim.Char('x', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(button) == nullptr; }));
    designer.ShowObject(form);
    designer.Paste();
    ASSERT_EQ(designer.SelectedIds().size(), 1u);
    const int pasted = designer.SelectedIds().front();
    ASSERT_NE(Object(pasted), nullptr);

    // Undo of the paste, from the tree: the pasted button goes; its form is what all show.
    ClickInTree(form);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(pasted) == nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(AgreeOn(form)) << Shown();
    // Undo of the cut: the button is back, and shown as the one selected.
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(button) != nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(AgreeOn(button)) << Shown();
    // Redo of the cut: the button goes again, its form is shown.
    sim.Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(button) == nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(AgreeOn(form)) << Shown();
    // Redo of the paste: the pasted button is back and selected everywhere.
    sim.Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(pasted) != nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(AgreeOn(pasted)) << Shown();
    EXPECT_EQ(wxWindow::FindFocus(), &tree);
}

TEST_F(UndoViews, UndoAndRedoOfAddingAndDeletingAFormLeaveOneSelectionInTreeDesignerAndInspector) {
    Open();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    // Add Form from the forms folder's menu in the Project tree: the new form is what all show.
    const project& sample = *studio->GetCurrentProject();
    ChooseInTree(*sample.FormsFolder(), tree.FindNode(0), kActionAddForm);
    int second = 0;
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second); }));
    ide::SetEditDialogs(nullptr);
    guitest::Pump();
    EXPECT_TRUE(AgreeOn(second)) << Shown();
    // Then Delete on its node: the tree goes on to its neighbour, the first form.
    ClickInTree(second);
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(second) == nullptr; }));
    guitest::Pump();
    ASSERT_TRUE(AgreeOn(form)) << Shown();

    // Ctrl+Z and Ctrl+Y in the tree, down to before the add and up again: the form that each
    // step brings back is shown, and where a step takes it away, the form the deletion went on to.
    const struct {
        char key;
        bool present;
        const char* what;
    } steps[] = {{'z', true, "undo of the deletion"},
                 {'z', false, "undo of the add"},
                 {'y', true, "redo of the add"},
                 {'y', false, "redo of the deletion"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_EQ(wxWindow::FindFocus(), &tree);
        sim.Char(step.key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return (Object(second) != nullptr) == step.present; }));
        guitest::Pump();
        EXPECT_TRUE(AgreeOn(step.present ? second : form)) << Shown();
        EXPECT_EQ(ide::bars::FormDesigner()->ShownFormId(), step.present ? second : form);
    }
}

TEST_F(UndoViews, UndoAndRedoOfAddMenuBarShowTheFormOrTheMenuBarInEveryBar) {
    Open();
    const auto menuBarOf = [&] {
        for (const auto& child : Object(form)->Children())
            if (dynamic_cast<const ui::MenuBar*>(child.get())) return child->Id();
        return 0;
    };
    // The menu bar shown in the tree, the inspector and the menu designer, its form in the form
    // designer.
    const auto showsMenuBar = [&](int bar) {
        return resources->Tree().GetSelectedObjectId() == bar && ide::bars::Inspector()->Selected() == bar &&
               InspectedName() == Object(bar)->Name() && MenuDesigner().ShownBarId() == bar &&
               ide::bars::FormDesigner()->ShownFormId() == form;
    };
    ChooseInTree(form, kActionAddMenuBar);
    ASSERT_TRUE(guitest::WaitFor([&] { return menuBarOf() != 0; }));
    guitest::Pump();
    ASSERT_TRUE(showsMenuBar(menuBarOf())) << Shown();
    ClickInTree(menuBarOf());

    for (const char key : {'z', 'y', 'z', 'y'}) {
        const bool present = key == 'y';
        SCOPED_TRACE(present ? "redo" : "undo");
        sim.Char(key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return (menuBarOf() != 0) == present; }));
        guitest::Pump();
        if (present) {
            EXPECT_TRUE(showsMenuBar(menuBarOf())) << Shown();
        } else {
            EXPECT_TRUE(AgreeOn(form)) << Shown();
            EXPECT_EQ(MenuDesigner().ShownBarId(), 0);
        }
        // The designer in front shows what the others show.
        EXPECT_EQ(FrontDesigner(), present ? BarSlot::MenuDesigner : BarSlot::FormDesigner);
    }
}

// Add Menu Bar, Add Menu and Add Menu Item chosen from the tree's context menus, then undone with
// the keys straight away: each undo that takes the menu bar away shows the form in every bar with
// the Form Designer in front, as the menu bar's add brought the Menu Designer forward.
TEST_F(UndoViews, UndoingMenusAddedFromTheTreesContextMenuBringsTheFormDesignerBackInFront) {
    Open();
    const auto menuBarOf = [&] {
        for (const auto& child : Object(form)->Children())
            if (dynamic_cast<const ui::MenuBar*>(child.get())) return child->Id();
        return 0;
    };
    // How many of the menu bar's commands were chosen before the undos: the bar alone, then a
    // menu added to it, then an item added to that menu.
    for (int added = 0; added < 3; ++added) {
        SCOPED_TRACE(added);
        ChooseInTree(form, kActionAddMenuBar);
        ASSERT_TRUE(guitest::WaitFor([&] { return menuBarOf() != 0; }));
        guitest::Pump();
        ASSERT_EQ(FrontDesigner(), BarSlot::MenuDesigner);
        const int bar = menuBarOf();
        if (added >= 1) {
            ChooseInTree(bar, kActionAddMenu);
            ASSERT_TRUE(guitest::WaitFor([&] { return !Object(bar)->Children().empty(); }));
            guitest::Pump();
        }
        if (added >= 2) {
            const int menu = Object(bar)->Children().front()->Id();
            resources->Tree().ExpandAll();
            guitest::Pump();
            ChooseInTree(menu, kActionAddMenuItem);
            ASSERT_TRUE(guitest::WaitFor([&] { return !Object(menu)->Children().empty(); }));
            guitest::Pump();
        }
        for (int undo = 0; undo <= added; ++undo) {
            const std::size_t steps = studio->UndoCount();
            sim.Char('z', wxMOD_CONTROL);
            ASSERT_TRUE(guitest::WaitFor([&] { return studio->UndoCount() == steps - 1; }));
            guitest::Pump();
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return menuBarOf() == 0; }));
        guitest::Pump();
        EXPECT_TRUE(AgreeOn(form)) << Shown();
        EXPECT_EQ(MenuDesigner().ShownBarId(), 0);
        EXPECT_EQ(FrontDesigner(), BarSlot::FormDesigner);
    }
    // The keys are in the designer in front: Ctrl+Y brings the menu bar and its designer back.
    sim.Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return menuBarOf() != 0; }));
    guitest::Pump();
    EXPECT_EQ(resources->Tree().GetSelectedObjectId(), menuBarOf());
    EXPECT_EQ(ide::bars::Inspector()->Selected(), menuBarOf());
    EXPECT_EQ(MenuDesigner().ShownBarId(), menuBarOf());
    EXPECT_EQ(FrontDesigner(), BarSlot::MenuDesigner);
}

// Deleting a form in the Project tree goes on to the other form in every bar, and the Source
// tree on to the other form's source file, which stays closed: only the developer opens a
// source, as with a double-click on its node.
TEST_F(UndoViews, DeletingAFormOpensNoSourceAndEveryBarGoesOnToTheOtherForm) {
    Open();
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int second = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second));
    // The form's source file listed right after the main form's in the Source tree.
    auto& sources = dynamic_cast<designers::CProjectSourceBar&>(*ide::bars::SourceTree());
    designers::CKovraTreeCtrl& files = sources.Tree();
    const ui::Defined* mainSource = ide::SourceView::FindByName(Object(form)->GetProp(PALM::kPropSource).GetString());
    ASSERT_NE(mainSource, nullptr);
    const int mainSourceId = mainSource->Id();
    const std::filesystem::path secondFile =
        std::filesystem::path(studio->GetProjectFolder()) / Object(second)->GetProp(PALM::kPropSource).GetString();
    ASSERT_TRUE(std::filesystem::exists(secondFile));
    ASSERT_EQ(frame->DocumentBook()->GetPageCount(), 0u);
    const std::size_t steps = studio->UndoCount();

    ClickInTree(second);
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(second) == nullptr; }));
    guitest::Pump();
    EXPECT_EQ(frame->DocumentBook()->GetPageCount(), 0u);
    EXPECT_TRUE(AgreeOn(form)) << Shown();
    EXPECT_EQ(FrontDesigner(), BarSlot::FormDesigner);
    EXPECT_EQ(wxWindow::FindFocus(), &resources->Tree());
    EXPECT_EQ(files.GetSelectedObjectId(), mainSourceId);
    EXPECT_TRUE(std::filesystem::exists(secondFile));
    // The form and its source-file node went as one step.
    EXPECT_EQ(studio->UndoCount(), steps + 1);

    // A double-click on the file's node in the Source tree opens it.
    frame->Bars().Activate(BarSlot::Source, false);
    ASSERT_TRUE(guitest::WaitFor([&] { return files.IsShownOnScreen(); }));
    guitest::ClickAt(treetest::ItemPoint(files, mainSourceId), true);
    EXPECT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 1u; }));
}

// A click selects a node and Add Form adds one; neither opens nor closes any node: the main
// form stays open after the add, and closed when clicked. Only the developer's expander keys,
// Right here, open it. The new form is what every bar shows, in the Form Designer in front.
TEST_F(UndoViews, AddFormAndAClickOnAFormLeaveEveryNodeOpenOrClosedAsItWas) {
    Open();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    const auto isOpen = [&](int id) { return tree.IsExpanded(tree.FindNode(id)); };
    tree.Expand(tree.FindNode(form));
    ASSERT_TRUE(isOpen(form));
    // The Menu Designer in front, so that the new form has to bring the Form Designer forward.
    ide::Frame().ShowDesignerInFront(ide::kMenuDesignerBar);
    ASSERT_TRUE(guitest::WaitFor([&] { return FrontDesigner() == BarSlot::MenuDesigner; }));
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    ChooseInTree(*studio->GetCurrentProject()->FormsFolder(), tree.FindNode(0), kActionAddForm);
    int second = 0;
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second); }));
    ide::SetEditDialogs(nullptr);
    guitest::Pump();
    EXPECT_TRUE(isOpen(0));
    EXPECT_TRUE(isOpen(form));
    EXPECT_TRUE(AgreeOn(second)) << Shown();
    EXPECT_EQ(FrontDesigner(), BarSlot::FormDesigner);

    // Closed, then clicked: selected everywhere, and still closed.
    tree.Collapse(tree.FindNode(form));
    ClickInTree(form);
    ASSERT_TRUE(guitest::WaitFor([&] { return AgreeOn(form); })) << Shown();
    guitest::Pump();
    EXPECT_FALSE(isOpen(form));
    sim.Char(WXK_RIGHT);
    EXPECT_TRUE(guitest::WaitFor([&] { return isOpen(form); }));
}

TEST_F(UndoViews, UndoAndRedoOfMovingAFormUpOrDownKeepItSelectedEverywhereInTheOrderOfTheModel) {
    Open();
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int second = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second));
    designers::CKovraTreeCtrl& tree = resources->Tree();
    // The forms as the model and as the tree list them.
    const auto modelForms = [&] { return ModelChildren(second, true); };
    const auto treeForms = [&] {
        std::vector<std::string> names;
        const wxTreeItemId folder = tree.GetItemParent(tree.FindNode(second));
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree.GetFirstChild(folder, cookie); c.IsOk(); c = tree.GetNextChild(folder, cookie))
            names.push_back(tree.GetItemText(c).utf8_string());
        return names;
    };
    const std::vector<std::string> added{"mainForm", "second"}, moved{"second", "mainForm"};
    ASSERT_EQ(modelForms(), added);
    ClickInTree(second);

    // Move Up from the second form's menu, then Move Down from it once it stands first; each
    // undone and redone with the keys in the tree.
    const struct {
        int command;
        std::vector<std::string> before, after;
    } moves[] = {{ui::kActionMoveUp, added, moved}, {ui::kActionMoveDown, moved, added}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.command);
        ChooseInTree(second, move.command);
        ASSERT_TRUE(guitest::WaitFor([&] { return modelForms() == move.after; }));
        guitest::Pump();
        EXPECT_EQ(treeForms(), move.after);
        EXPECT_TRUE(AgreeOn(second)) << Shown();
        ASSERT_EQ(wxWindow::FindFocus(), &tree);
        for (const char key : {'z', 'y'}) {
            const std::vector<std::string>& order = key == 'z' ? move.before : move.after;
            sim.Char(key, wxMOD_CONTROL);
            ASSERT_TRUE(guitest::WaitFor([&] { return modelForms() == order; })) << key;
            guitest::Pump();
            EXPECT_EQ(treeForms(), order) << key;
            EXPECT_TRUE(AgreeOn(second)) << key << ": " << Shown();
        }
    }
}

TEST_F(UndoViews, UndoOfAControlsPropertyKeepsThatControlSelectedEverywhere) {
    Open();
    ide::FormDesignerBar& designer = *ide::bars::FormDesigner();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    int button = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button));
    ClickInTree(button);
    ASSERT_TRUE(guitest::WaitFor([&] { return ide::bars::Inspector()->Selected() == button; }));
    const int x = Object(button)->GetProp(ui::kPropX).GetInt();
    studio->GetPtr(button)->SetInt(ui::kPropX, x + 7);
    studio->CheckPoint(button);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(button)->GetProp(ui::kPropX).GetInt() == x; }));
    guitest::Pump();
    EXPECT_EQ(tree.GetSelectedObjectId(), button);
    EXPECT_EQ(ide::bars::Inspector()->Selected(), button);
    EXPECT_EQ(designer.SelectedIds(), std::vector<int>{button});
}

TEST_F(UndoViews, UndoInTheDesignerOfAControlsDeletionShowsTheControlBackEverywhere) {
    Open();
    auto& designer = dynamic_cast<wxWindow&>(*ide::bars::FormDesigner());
    ide::FormDesignerBar& bar = *ide::bars::FormDesigner();
    int button = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button));
    bar.ShowObject(button);
    ASSERT_EQ(bar.SelectedIds(), std::vector<int>{button});
    designer.SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &designer; }));
    sim.Char(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(button) == nullptr; }));
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(button) != nullptr; }));
    guitest::Pump();
    EXPECT_EQ(resources->Tree().GetSelectedObjectId(), button);
    EXPECT_EQ(ide::bars::Inspector()->Selected(), button);
    EXPECT_EQ(bar.SelectedIds(), std::vector<int>{button});
    EXPECT_EQ(wxWindow::FindFocus(), &designer);
}

// Undoing an added menu item goes on to the item next to it, as deleting it does, in the menu
// designer; redoing it shows the item again.
TEST_F(UndoViews, UndoAndRedoOfAnAddedMenuItemShowItOrItsNeighbourInTheMenuDesigner) {
    Open();
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
    ASSERT_GT(bar, 0);
    const int menu = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
    ASSERT_GT(menu, 0);
    const int kept = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuItem, menu, 20, 20);
    ASSERT_GT(kept, 0);
    resources->Tree().ExpandAll();
    guitest::Pump();
    // Insert Menu Item on the kept item, from its menu in the tree: the new item goes before it.
    ChooseInTree(kept, kActionInsertMenuItem);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kept) && Object(kept)->Parent()->Children().size() == 2; }));
    const int inserted = Object(kept)->Parent()->Children().front()->Id();
    ASSERT_NE(inserted, kept);
    guitest::Pump();
    // The form designer in front, as after working on the form.
    ClickInTree(form);
    ASSERT_TRUE(guitest::WaitFor([&] { return FrontDesigner() == BarSlot::FormDesigner; }));
    const auto showsInMenuDesigner = [&](int id) {
        return resources->Tree().GetSelectedObjectId() == id && ide::bars::Inspector()->Selected() == id &&
               InspectedName() == Object(id)->Name() && MenuDesigner().ShownBarId() == bar &&
               FrontDesigner() == BarSlot::MenuDesigner;
    };
    const auto menuShown = [&] {
        std::string text = ", menu designer bar " + std::to_string(MenuDesigner().ShownBarId()) + " selecting";
        for (int id : MenuDesigner().SelectedIds()) text += " " + std::to_string(id);
        return text + ", in front " + std::to_string(static_cast<int>(FrontDesigner().value_or(BarSlot::ToolBox)));
    };
    ClickInTree(inserted);
    ASSERT_TRUE(guitest::WaitFor([&] { return showsInMenuDesigner(inserted); })) << Shown() << menuShown();
    for (const char key : {'z', 'y'}) {
        const bool present = key == 'y';
        SCOPED_TRACE(present ? "redo" : "undo");
        sim.Char(key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(kept)->Parent()->Children().size() == (present ? 2u : 1u); }));
        guitest::Pump();
        const int shown = present ? inserted : kept;
        EXPECT_TRUE(showsInMenuDesigner(shown)) << Shown() << menuShown();
    }
}

// A menu bar deleted in the tree is no longer its form's menu bar: the form's row says so, the
// saved file names none, and the next menu bar, which takes the freed id, is not chosen by itself.
TEST_F(UndoViews, DeletingTheChosenMenuBarInTheTreeLeavesTheFormWithoutOneOnScreenAndOnDisk) {
    Open();
    // A form of its own, without controls: deleting its menu bar goes on to the form itself.
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int second = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second));
    guitest::Pump();
    ChooseInTree(second, kActionAddMenuBar);
    int bar = 0;
    ASSERT_TRUE(guitest::WaitFor([&] {
        for (const auto& child : Object(second)->Children())
            if (dynamic_cast<const ui::MenuBar*>(child.get())) bar = child->Id();
        return bar != 0;
    }));
    // Chosen as the form's menu bar, as one step.
    studio->GetPtr(second)->SetInt(PALM::kPropMenuBar, bar);
    studio->CheckPoint(second);
    ClickInTree(second);
    ASSERT_TRUE(guitest::WaitFor([&] { return RowText(PALM::kPropMenuBar) == Object(bar)->Name(); })) << RowText(PALM::kPropMenuBar);

    resources->Tree().ExpandAll();
    guitest::Pump();
    ChooseInTree(bar, kActionDeleteObject);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(bar) == nullptr; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return ide::bars::Inspector()->Selected() == second; }));
    guitest::Pump();
    EXPECT_EQ(RowText(PALM::kPropMenuBar), "(None)");
    EXPECT_EQ(Object(second)->GetProp(PALM::kPropMenuBar).GetInt(), 0);
    ASSERT_TRUE(studio->ProjectSave());
    const auto fileText = [&] {
        std::ifstream in(studio->GetProjectPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_EQ(fileText().find("menuBarId=" + std::to_string(bar)), std::string::npos) << fileText();

    // The next menu bar, which may take the freed id, is not chosen by itself.
    ChooseInTree(second, kActionAddMenuBar);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(second)->Children().size() == 1; }));
    EXPECT_EQ(Object(second)->GetProp(PALM::kPropMenuBar).GetInt(), 0);
    ClickInTree(second);
    EXPECT_TRUE(guitest::WaitFor([&] { return RowText(PALM::kPropMenuBar) == "(None)"; })) << RowText(PALM::kPropMenuBar);
}

// Paste on a form's node in the Project tree pastes the copied control into that form as the
// form designer does, as one step, and every bar shows the pasted control; the tree stays on it
// also with the form listed above another.
TEST_F(UndoViews, PasteOnAFormInTheTreePastesTheCopiedControlIntoItAndEveryBarShowsIt) {
    Open();
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int second = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second));
    guitest::Pump();
    ChooseInTree(second, kActionMoveUpObject);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(second)->Parent()->Children().front()->Id() == second; }));
    int button = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button));
    ClickInTree(button);
    sim.Char('c', wxMOD_CONTROL);
    guitest::Pump();
    // The Menu Designer in front, so that the paste has to bring the Form Designer forward.
    ide::Frame().ShowDesignerInFront(ide::kMenuDesignerBar);
    ASSERT_TRUE(guitest::WaitFor([&] { return FrontDesigner() == BarSlot::MenuDesigner; }));
    const std::size_t steps = studio->UndoCount();

    ChooseInTree(second, ui::kActionPaste);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Object(second)->Children().empty(); }));
    guitest::Pump();
    ASSERT_EQ(Object(second)->Children().size(), 1u);
    const ui::Defined& pasted = *Object(second)->Children().front();
    // Beside its original still in the project, the copy takes a new name.
    EXPECT_NE(pasted.Name(), "okButton");
    EXPECT_EQ(pasted.GetProp(ui::kPropX).GetInt(), Object(button)->GetProp(ui::kPropX).GetInt());
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_EQ(ide::bars::FormDesigner()->ShownFormId(), second);
    EXPECT_TRUE(AgreeOn(pasted.Id())) << Shown();
    EXPECT_EQ(FrontDesigner(), BarSlot::FormDesigner);
    const int pastedId = pasted.Id();

    // One undo takes it away again, and its form is what all show.
    ClickInTree(pastedId);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(pastedId) == nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(Object(second)->Children().empty());
    EXPECT_TRUE(AgreeOn(second)) << Shown();
}

// Add Menu Bar, Add Menu and Add Menu Item chosen from the tree's context menus, all undone and
// then redone with the keys in the tree: each redo selects what it brings back in every bar,
// its node shown in the tree, with the Menu Designer in front.
TEST_F(UndoViews, EachRedoOfAMenuPartAddedFromTheTreeSelectsWhatItBringsBackInSight) {
    Open();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    const auto menuBarOf = [&] {
        for (const auto& child : Object(form)->Children())
            if (dynamic_cast<const ui::MenuBar*>(child.get())) return child->Id();
        return 0;
    };
    const auto firstChild = [&](int id) { return Object(id) && !Object(id)->Children().empty() ? Object(id)->Children().front()->Id() : 0; };
    ChooseInTree(form, kActionAddMenuBar);
    ASSERT_TRUE(guitest::WaitFor([&] { return menuBarOf() != 0; }));
    guitest::Pump();
    ChooseInTree(menuBarOf(), kActionAddMenu);
    ASSERT_TRUE(guitest::WaitFor([&] { return firstChild(menuBarOf()) != 0; }));
    guitest::Pump();
    const int menu = firstChild(menuBarOf());
    ASSERT_TRUE(tree.IsVisible(tree.FindNode(menu)));
    ChooseInTree(menu, kActionAddMenuItem);
    ASSERT_TRUE(guitest::WaitFor([&] { return firstChild(menu) != 0; }));
    guitest::Pump();
    ClickInTree(firstChild(menu));
    for (int undo = 0; undo < 3; ++undo) {
        const std::size_t steps = studio->UndoCount();
        sim.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return studio->UndoCount() == steps - 1; }));
        guitest::Pump();
    }
    ASSERT_EQ(menuBarOf(), 0);

    // What each redo brings back: the menu bar, its menu (which takes a new id), the menu's item.
    const std::function<int()> broughtBack[] = {menuBarOf, [&] { return firstChild(menuBarOf()); },
                                                [&] { return firstChild(firstChild(menuBarOf())); }};
    const char* const names[] = {"Add Menu Bar", "Add Menu", "Add Menu Item"};
    for (int redo = 0; redo < 3; ++redo) {
        SCOPED_TRACE(names[redo]);
        sim.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return broughtBack[redo]() != 0; }));
        guitest::Pump();
        const int id = broughtBack[redo]();
        EXPECT_EQ(tree.GetSelectedObjectId(), id) << Shown();
        EXPECT_TRUE(tree.IsVisible(tree.FindNode(id)));
        EXPECT_EQ(ide::bars::Inspector()->Selected(), id);
        EXPECT_EQ(InspectedName(), Object(id)->Name());
        EXPECT_EQ(MenuDesigner().SelectedIds(), std::vector<int>{id});
        EXPECT_EQ(FrontDesigner(), BarSlot::MenuDesigner);
        EXPECT_EQ(wxWindow::FindFocus(), &tree);
    }
}

// A step taken in the Form Designer, then a menu bar picked in the tree, which brings the Menu
// Designer forward: the undo and the redo of that step show what it changed, with the Form
// Designer back in front, whether the keys are in the tree or in the Menu Designer. A control
// the undo takes away leaves its form shown.
TEST_F(UndoViews, UndoAndRedoOfAFormStepTakenBeforeAMenuBarWasPickedShowWhatTheyChanged) {
    Open();
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
    ASSERT_GT(bar, 0);
    int button = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button));
    auto& designer = dynamic_cast<wxWindow&>(*ide::bars::FormDesigner());
    auto& menuDesigner = MenuDesigner();
    const auto xOf = [&](int id) { return Object(id)->GetProp(ui::kPropX).GetInt(); };
    // The menu bar picked in the tree, after its form (two clicks on one node in a row would make
    // a double click); with menuKeys the keys then go to the Menu Designer.
    const auto pickMenuBar = [&](bool menuKeys) {
        ClickInTree(form);
        ClickInTree(bar);
        ASSERT_TRUE(guitest::WaitFor([&] { return FrontDesigner() == BarSlot::MenuDesigner && AgreeOnMenuBar(bar); }))
            << Shown();
        if (!menuKeys) return;
        menuDesigner.SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &menuDesigner; }));
    };
    const auto showsInFormDesigner = [&](int id) { return AgreeOn(id) && FrontDesigner() == BarSlot::FormDesigner; };

    // Each control moved once: further moves of the control moved last would join its step.
    const struct {
        const char* control;
        bool menuKeys;
    } cases[] = {{"okButton", false}, {"welcomeLabel", true}};
    for (const auto& [name, menuKeys] : cases) {
        SCOPED_TRACE(menuKeys ? "keys in the Menu Designer" : "keys in the tree");
        int moving = 0;
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName(name, &moving));
        // Moved with the arrow key in the Form Designer.
        ClickInTree(moving);
        // The arrow moves what the designer has selected, which follows the tree's click a
        // little later on a loaded machine.
        ASSERT_TRUE(guitest::WaitFor([&] { return showsInFormDesigner(moving); })) << Shown();
        designer.SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &designer; }));
        const int x = xOf(moving);
        sim.Char(WXK_RIGHT);
        ASSERT_TRUE(guitest::WaitFor([&] { return xOf(moving) != x; }));
        const int moved = xOf(moving);

        pickMenuBar(menuKeys);
        sim.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return xOf(moving) == x; }));
        guitest::Pump();
        EXPECT_TRUE(showsInFormDesigner(moving)) << Shown();
        EXPECT_EQ(RowText(ui::kPropX), std::to_string(x));

        pickMenuBar(menuKeys);
        sim.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return xOf(moving) == moved; }));
        guitest::Pump();
        EXPECT_TRUE(showsInFormDesigner(moving)) << Shown();
        EXPECT_EQ(RowText(ui::kPropX), std::to_string(moved));
    }

    // A copy of the button pasted in the Form Designer: its undo leaves the form shown, its redo
    // shows the copy.
    ClickInTree(button);
    ASSERT_TRUE(guitest::WaitFor([&] { return FrontDesigner() == BarSlot::FormDesigner; }));
    designer.SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == &designer; }));
    const std::size_t controls = Object(form)->Children().size();
    sim.Char('c', wxMOD_CONTROL);
    sim.Char('v', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(form)->Children().size() == controls + 1; }));
    guitest::Pump();
    const std::vector<int> pasted = ide::bars::FormDesigner()->SelectedIds();
    ASSERT_EQ(pasted.size(), 1u);
    ASSERT_NE(pasted.front(), button);
    pickMenuBar(false);
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(pasted.front()) == nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(showsInFormDesigner(form)) << Shown();
    pickMenuBar(false);
    sim.Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(pasted.front()) != nullptr; }));
    guitest::Pump();
    EXPECT_TRUE(showsInFormDesigner(pasted.front())) << Shown();
}

TEST_F(UndoViews, TheMenuDesignerFollowsTheFormSelectedToItsMenuBarOrToNothing) {
    Open();
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
    ASSERT_GT(bar, 0);
    ASSERT_GT(IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20), 0);
    ASSERT_TRUE(guitest::WaitFor([&] { return MenuDesigner().ShownBarId() == bar; }));
    // A second form, without a menu bar, named in the input box.
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"otherForm"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int other = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("otherForm", &other));
    guitest::Pump();
    EXPECT_EQ(MenuDesigner().ShownBarId(), 0);
    EXPECT_TRUE(MenuDesigner().Tracker().Trackers().empty());

    // Clicked in the Project tree: each form brings its own menus, or none.
    ClickInTree(form);
    ASSERT_TRUE(guitest::WaitFor([&] { return resources->Tree().GetSelectedObjectId() == form; }));
    EXPECT_EQ(MenuDesigner().ShownBarId(), bar);
    EXPECT_FALSE(MenuDesigner().Tracker().Trackers().empty());
    ClickInTree(other);
    ASSERT_TRUE(guitest::WaitFor([&] { return resources->Tree().GetSelectedObjectId() == other; }));
    EXPECT_EQ(MenuDesigner().ShownBarId(), 0);
    EXPECT_TRUE(MenuDesigner().Tracker().Trackers().empty());
    // A control of the first form brings its form's menus too.
    ClickInTree(Object(form)->Children().back()->Id());
    EXPECT_TRUE(guitest::WaitFor([&] { return MenuDesigner().ShownBarId() == bar; }));
}

}  // namespace

TEST_F(UndoViews, UndoAndRedoOfAFormsRenameLeaveTheTreesNodesExpandedOrCollapsedAsTheyWere) {
    Open();
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, form, 20, 20);
    ASSERT_GT(bar, 0);
    ASSERT_GT(IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20), 0);
    designers::CKovraTreeCtrl& tree = resources->Tree();
    // The form open with its menu bar closed.
    tree.Expand(tree.FindNode(form));
    tree.Collapse(tree.FindNode(bar));
    const auto states = [&] {
        return std::vector<bool>{tree.IsExpanded(tree.FindNode(0)), tree.IsExpanded(tree.FindNode(form)),
                                 tree.IsExpanded(tree.FindNode(bar))};
    };
    const std::vector<bool> before{true, true, false};
    ASSERT_EQ(states(), before);

    // The form renamed in the inspector, as a developer types a name.
    ClickInTree(form);
    auto& inspector = dynamic_cast<designers::CPropertiesViewBar&>(*ide::bars::Inspector());
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector.GetObjectId() == form; }));
    designers::CPropertiesList& grid = inspector.Grid();
    wxPGProperty* row = grid.RowOfProperty(ui::kPropName);
    ASSERT_NE(row, nullptr);
    guitest::ClickAt(inspectortest::ValuePoint(grid, row), true);
    ASSERT_TRUE(guitest::WaitFor([&] { return grid.GetSelection() == row && grid.IsEditorFocused(); }));
    sim.Char('A', wxMOD_CONTROL);
    sim.Text("startForm");
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(form)->Name() == "startForm"; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return tree.GetNodeText(form) == "startForm"; }));
    EXPECT_EQ(states(), before);

    // Undo and redo from the tree: the name goes back and comes again, the nodes stay as they
    // were, the form stays the one selected.
    ClickInTree(form);
    const struct {
        char key;
        const char* name;
    } steps[] = {{'z', "mainForm"}, {'y', "startForm"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        sim.Char(step.key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(form) && Object(form)->Name() == step.name; }));
        guitest::Pump();
        EXPECT_EQ(tree.GetNodeText(form), step.name);
        EXPECT_EQ(states(), before);
        EXPECT_EQ(tree.GetSelectedObjectId(), form);
        EXPECT_EQ(inspector.GetObjectId(), form);
    }
}

// A form deleted in the tree while open comes back open, with its children shown, and selected
// when the deletion is undone; the nodes the deletion did not touch keep their state, and a
// redo followed by an undo brings it back open again.
TEST_F(UndoViews, AFormDeletedOpenInTheTreeComesBackOpenAndSelectedByUndo) {
    Open();
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int second = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second));
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, second, 20, 20);
    ASSERT_GT(bar, 0);
    guitest::Pump();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    // The new form open, the main form closed.
    tree.Expand(tree.FindNode(second));
    tree.Collapse(tree.FindNode(form));
    const auto isOpen = [&](int id) { return tree.FindNode(id).IsOk() && tree.IsExpanded(tree.FindNode(id)); };
    ASSERT_TRUE(isOpen(second));

    ClickInTree(second);
    ASSERT_TRUE(guitest::WaitFor([&] { return AgreeOn(second); })) << Shown();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "deleted" : "deleted again by redo");
        if (round == 0)
            sim.Char(WXK_DELETE);
        else
            sim.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(second) == nullptr; }));
        guitest::Pump();
        sim.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Object(second) != nullptr; }));
        guitest::Pump();
        EXPECT_TRUE(isOpen(second));
        EXPECT_TRUE(tree.IsVisible(tree.FindNode(bar)));
        EXPECT_FALSE(isOpen(form));
        EXPECT_TRUE(isOpen(0));
        EXPECT_EQ(tree.GetSelectedObjectId(), second) << Shown();
        EXPECT_EQ(wxWindow::FindFocus(), &tree);
    }
}

// A branch deleted with open nodes at every depth (a form, its menu bar, a menu showing its item)
// comes back by undo with the same nodes open, whichever of them was deleted; a node closed
// before stays closed.
TEST_F(UndoViews, ADeletedBranchComesBackByUndoOpenAtEveryDepthAsItWas) {
    Open();
    ::ScriptedDialogs inputBox;
    inputBox.inputs = {"second"};
    ide::SetEditDialogs(&inputBox);
    studio->AddForm();
    ide::SetEditDialogs(nullptr);
    int second = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("second", &second));
    const int bar = IdeDispatch(ide::kResourceTreeBar, kActionAddMenuBar, second, 20, 20);
    ASSERT_GT(bar, 0);
    const int closedMenu = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
    ASSERT_GT(closedMenu, 0);
    ASSERT_GT(IdeDispatch(ide::kResourceTreeBar, kActionAddMenuItem, closedMenu, 20, 20), 0);
    const int openMenu = IdeDispatch(ide::kResourceTreeBar, kActionAddMenu, bar, 20, 20);
    ASSERT_GT(openMenu, 0);
    ASSERT_GT(IdeDispatch(ide::kResourceTreeBar, kActionAddMenuItem, openMenu, 20, 20), 0);
    guitest::Pump();
    designers::CKovraTreeCtrl& tree = resources->Tree();
    // The nodes by name: an undone deletion may give a menu a fresh id.
    const auto node = [&](const char* name) {
        int id = 0;
        studio->GetCurrentProject()->ResourceRoot().FindIdByName(name, &id);
        return id > 0 ? tree.FindNode(id) : wxTreeItemId();
    };
    const std::string openName = studio->GetPtr(openMenu)->Name(), closedName = studio->GetPtr(closedMenu)->Name();
    const std::string itemName = studio->GetPtr(studio->GetPtr(openMenu)->Children().front()->Id())->Name();
    const auto isOpen = [&](const std::string& name) {
        const wxTreeItemId item = node(name.c_str());
        return item.IsOk() && tree.IsExpanded(item);
    };
    const std::string barName = studio->GetPtr(bar)->Name();
    for (const std::string& deleted : {std::string("second"), barName}) {
        SCOPED_TRACE(deleted);
        for (const std::string& name : {std::string("second"), barName, openName}) tree.Expand(node(name.c_str()));
        tree.Collapse(node(closedName.c_str()));
        ASSERT_TRUE(isOpen(openName));
        int id = 0;
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName(deleted, &id));
        ClickInTree(id);
        ASSERT_TRUE(guitest::WaitFor([&] { return tree.GetSelectedObjectId() == id && tree.HasFocus(); })) << Shown();
        sim.Char(WXK_DELETE);
        ASSERT_TRUE(guitest::WaitFor([&] { return !node(deleted.c_str()).IsOk(); }));
        guitest::Pump();
        sim.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return node(deleted.c_str()).IsOk(); }));
        guitest::Pump();
        EXPECT_TRUE(isOpen("second"));
        EXPECT_TRUE(isOpen(barName));
        EXPECT_TRUE(isOpen(openName));
        EXPECT_TRUE(node(itemName.c_str()).IsOk() && tree.IsVisible(node(itemName.c_str())));
        EXPECT_FALSE(isOpen(closedName));
    }
}
