// The real main frame with the sample project: a bar that is not seen at start-up makes its
// windows when it is first shown, and shows then everything it was told before, as if it had
// been there all along.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;

class BarsFirstShown : public frametest::FrameTest {
protected:
    // The screen point of the bar's tab in its group, once the tab row shows it.
    static std::optional<wxPoint> TabOf(CMainFrame& main, BarGroup group, BarSlot bar) {
        wxAuiTabCtrl* tabs = main.Bars().GroupBook(group)->GetActiveTabCtrl();
        const wxSize size = tabs->GetClientSize();
        for (int x = 0; x < size.x; x += 4) {
            wxWindow* page = nullptr;
            if (tabs->TabHitTest(x, size.y / 2, &page) && page == main.Bars().Pane(bar))
                return tabs->ClientToScreen(wxPoint(x + 10, size.y / 2));
        }
        return std::nullopt;
    }
    void ClickTab(CMainFrame& main, BarGroup group, BarSlot bar) {
        std::optional<wxPoint> tab;
        ASSERT_TRUE(guitest::WaitFor([&] { return (tab = TabOf(main, group, bar)).has_value(); }));
        guitest::ClickAt(*tab);
    }
    // Opens the View menu with its key and chooses the entry of that mnemonic.
    static void ChooseFromViewMenu(char entry) {
        ASSERT_TRUE(guitest::OpenMenuWithKey('v'));
        wxUIActionSimulator().Char(entry);
    }
    // The texts of the tree's items, in order.
    static std::vector<std::string> ItemTexts(designers::CKovraTreeCtrl& tree) {
        std::vector<std::string> texts;
        tree.Walk([&](const wxTreeItemId& item) {
            texts.push_back(tree.GetItemText(item).utf8_string());
            return true;
        });
        return texts;
    }
    static bool Lists(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The symbols the model holds for the file node.
    static std::vector<std::string> SymbolsOf(const ui::Defined& file) {
        std::vector<std::string> names;
        for (const auto& child : file.Children())
            if (dynamic_cast<const ui::Symbol*>(child.get())) names.push_back(child->Name());
        return names;
    }
    // The Build tab's page of the Output bar: the pane's place, whether or not the pane is made.
    static wxWindow* BuildPage(COutputBar& output) {
        for (wxWindow* child : output.GetChildren())
            if (auto* tabs = dynamic_cast<wxNotebook*>(child)) return tabs->GetPage(COutputBar::kBuildTab);
        return nullptr;
    }
    // Starts the frame and waits for its empty Build page on the screen; the bar's Output.
    COutputBar* StartWithEmptyBuildPage(CMainFrame& main) {
        EXPECT_TRUE(main.Bars().IsShown(BarSlot::Output));
        COutputBar* output = main.Output();
        wxWindow* page = output ? BuildPage(*output) : nullptr;
        if (!page) return nullptr;
        EXPECT_TRUE(guitest::WaitFor([&] { return page->IsShownOnScreen() && page->GetSize().y > 40; }));
        main.Raise();
        return output;
    }
    static int CountOutputPanes(wxWindow* window) {
        int count = dynamic_cast<OutputPane*>(window) ? 1 : 0;
        for (wxWindow* child : window->GetChildren()) count += CountOutputPanes(child);
        return count;
    }
    int FileId(const std::string& name) {
        int id = 0;
        EXPECT_TRUE(studio->GetCurrentProject()->FileRoot().FindIdByName(name, &id)) << name;
        return id;
    }
};

TEST_F(BarsFirstShown, TheSourceTreeShowsTheFilesSymbolsAndSelectionItWasToldOfBeforeItsFirstShow) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* sources = dynamic_cast<designers::CProjectSourceBar*>(ide::bars::SourceTree());
    ASSERT_NE(sources, nullptr);
    // Behind the Project tab in the default layout: nothing of the tree is made yet, while the
    // project's files are parsed for the function list all the same.
    EXPECT_FALSE(sources->HasTree());
    const int form = FileId("mainForm.qc");
    ui::Defined* formFile = studio->GetPtr(form);
    ASSERT_NE(formFile, nullptr);
    EXPECT_FALSE(SymbolsOf(*formFile).empty());

    // An edit of the form's source, saved: parsed again although no tree shows it.
    main.Documents().CloseAll();
    ASSERT_TRUE(studio->OpenSourceFile(formFile->Name()));
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Documents().ActiveEditor() != nullptr; }));
    main.Documents().ActiveEditor()->AppendText("\nhandler cancelButton.onselect() {\n}\n");
    ASSERT_TRUE(main.RunCommand(cmd::kFileSave));
    ASSERT_TRUE(guitest::WaitFor([&] { return SymbolsOf(*formFile).size() == 3; }));
    EXPECT_FALSE(sources->HasTree());
    // A selection notified meanwhile, as the project service does.
    ide::NotifyObjectSelected(form, ide::kProjectService);

    ClickTab(main, BarGroup::Left, BarSlot::Source);
    ASSERT_TRUE(guitest::WaitFor([&] { return sources->HasTree() && sources->Tree().IsShownOnScreen(); }));
    designers::CKovraTreeCtrl& tree = sources->Tree();
    const std::vector<std::string> texts = ItemTexts(tree);
    for (const char* text : {"Sample.qc", "mainForm.qc", "mainForm.onopen", "okButton.onselect", "cancelButton.onselect"})
        EXPECT_TRUE(Lists(texts, text)) << text;
    EXPECT_EQ(tree.GetSelectedObjectId(), form);
}

TEST_F(BarsFirstShown, UndoAndRedoWithTheSourceTreeNeverShownKeepTheSymbolsForItsFirstShow) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* sources = dynamic_cast<designers::CProjectSourceBar*>(ide::bars::SourceTree());
    ASSERT_NE(sources, nullptr);
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, studio->GetCurrentProject()->StringsFolder()->Id(), 0, 0);
    for (int command : {cmd::kEditUndo, cmd::kEditRedo, cmd::kEditUndo}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(main.RunCommand(command));
        // The restored project's file nodes are new ones: they have their symbols again.
        const ui::Defined* formFile = studio->GetPtr(FileId("mainForm.qc"));
        ASSERT_NE(formFile, nullptr);
        EXPECT_EQ(SymbolsOf(*formFile).size(), 2u);
        EXPECT_FALSE(sources->HasTree());
    }

    ClickTab(main, BarGroup::Left, BarSlot::Source);
    ASSERT_TRUE(guitest::WaitFor([&] { return sources->HasTree() && sources->Tree().IsShownOnScreen(); }));
    const std::vector<std::string> texts = ItemTexts(sources->Tree());
    for (const char* text : {"Sample.qc", "mainForm.qc", "app.onstart", "mainForm.onopen"})
        EXPECT_TRUE(Lists(texts, text)) << text;
}

TEST_F(BarsFirstShown, OutputWrittenWhileTheOutputBarWasNeverShownAppearsWhenTheViewMenuShowsIt) {
    // A layout saved with the Output bar hidden.
    {
        CMainFrame& main = MakeFrame();
        ASSERT_TRUE(main.Bars().IsShown(BarSlot::Output));
        main.Raise();
        ChooseFromViewMenu('o');
        ASSERT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsShown(BarSlot::Output); }));
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    ASSERT_FALSE(main.Bars().IsShown(BarSlot::Output));
    COutputBar* output = main.Output();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(CountOutputPanes(output), 0);
    ClearBuildOutput();
    std::cout << "written before the first show" << std::endl;
    std::cout << "and another line" << std::endl;
    guitest::Pump();
    EXPECT_EQ(CountOutputPanes(output), 0);

    main.Raise();
    ChooseFromViewMenu('o');
    ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().IsShown(BarSlot::Output) && CountOutputPanes(output) == 1; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return output->BuildPane()->IsShownOnScreen(); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return BuildText() == "written before the first show\nand another line\n"; }))
        << BuildText();
    // Later lines go on below them.
    std::cout << "after" << std::endl;
    EXPECT_TRUE(guitest::WaitFor([&] { return BuildLines().size() == 3 && BuildLines().back() == "after"; })) << BuildText();
}

TEST_F(BarsFirstShown, TheBuildPaneShownEmptyAtStartIsMadeOnceTheWindowIsDrawnAndTakesClicksAndKeys) {
    CMainFrame& main = MakeFrame();
    COutputBar* output = StartWithEmptyBuildPage(main);
    ASSERT_NE(output, nullptr);
    // Made once the window was drawn, it fills its page.
    ASSERT_TRUE(guitest::WaitFor([&] { return CountOutputPanes(output) == 1; }));
    const wxRect page = BuildPage(*output)->GetScreenRect();
    EXPECT_TRUE(guitest::WaitFor([&] {
        return output->BuildPane()->IsShownOnScreen() && output->BuildPane()->GetScreenRect() == page;
    }));
    // A click gives it the keys, which work there as in any pane.
    guitest::ClickAt(wxPoint(page.x + page.width / 2, page.y + page.height / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == output->BuildPane(); }));
    std::cout << "a line" << std::endl;
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildText() == "a line\n"; })) << BuildText();
    EXPECT_FALSE(output->CanCopy());
    wxUIActionSimulator().Char(WXK_UP, wxMOD_SHIFT);
    EXPECT_TRUE(guitest::WaitFor([&] { return output->CanCopy(); }));
    EXPECT_EQ(CountOutputPanes(output), 1);
}

TEST_F(BarsFirstShown, AFrameWhoseHiddenBarsWereNeverShownClosesWithThemAndOpensAgain) {
    designers::RegisterDesignerBars();
    {
        CMainFrame& main = MakeFrame();
        main.Raise();
        ChooseFromViewMenu('o');
        ASSERT_TRUE(guitest::WaitFor([&] { return !main.Bars().IsShown(BarSlot::Output); }));
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    MakeSample();
    auto* sources = dynamic_cast<designers::CProjectSourceBar*>(ide::bars::SourceTree());
    ASSERT_NE(sources, nullptr);
    EXPECT_FALSE(sources->HasTree());
    EXPECT_EQ(CountOutputPanes(main.Output()), 0);
    std::cout << "never shown" << std::endl;
    CloseFrame();
    EXPECT_EQ(ide::bars::SourceTree(), nullptr);
    // The layout the frame saved still has the Output bar hidden, and a new frame starts with it.
    CMainFrame& again = MakeFrame();
    EXPECT_FALSE(again.Bars().IsShown(BarSlot::Output));
    EXPECT_EQ(CountOutputPanes(again.Output()), 0);
}

TEST_F(BarsFirstShown, ALayoutSavedWithTheSourceTreeInFrontMakesOnlyItAtTheNextStart) {
    designers::RegisterDesignerBars();
    {
        CMainFrame& main = MakeFrame();
        main.Raise();
        ClickTab(main, BarGroup::Left, BarSlot::Source);
        ASSERT_TRUE(guitest::WaitFor([&] { return main.Bars().Layout().ActiveIn(BarGroup::Left) == BarSlot::Source; }));
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    MakeSample();
    auto* sources = dynamic_cast<designers::CProjectSourceBar*>(ide::bars::SourceTree());
    auto* resources = dynamic_cast<designers::CProjectTreeBar*>(ide::bars::ResourceTree());
    ASSERT_TRUE(sources && resources);
    EXPECT_TRUE(sources->HasTree());
    EXPECT_TRUE(guitest::WaitFor([&] { return sources->Tree().IsShownOnScreen(); }));
    EXPECT_FALSE(resources->HasTree());

    // Its tab shows the Project tree, with the project.
    ClickTab(main, BarGroup::Left, BarSlot::Project);
    ASSERT_TRUE(guitest::WaitFor([&] { return resources->HasTree() && resources->Tree().IsShownOnScreen(); }));
    EXPECT_TRUE(Lists(ItemTexts(resources->Tree()), "mainForm"));
}

// A bar behind another tab is laid out when it comes in front, at the size its group has then
// (the window manager sized the window after the bars were made): the Menu Designer and the
// ToolBox fill their panes, and the panes their groups, as the bars in front do.
TEST_F(BarsFirstShown, ABarBehindAnotherTabFillsItsGroupWhenPicked) {
    designers::RegisterDesignerBars();
    CMainFrame& main = MakeFrame();
    main.Raise();
    struct Case {
        BarGroup group;
        BarSlot front;
        BarSlot behind;
    };
    for (const Case& c : {Case{BarGroup::RightTop, BarSlot::FormDesigner, BarSlot::MenuDesigner},
                          Case{BarGroup::Left, BarSlot::Project, BarSlot::ToolBox}}) {
        SCOPED_TRACE(BarTitle(c.behind));
        BarPane* front = main.Bars().Pane(c.front);
        BarPane* behind = main.Bars().Pane(c.behind);
        ASSERT_TRUE(guitest::WaitFor([&] { return front->IsShownOnScreen(); }));
        const wxRect page = front->GetRect();
        EXPECT_EQ(front->Content()->GetSize(), front->GetClientSize());
        ClickTab(main, c.group, c.behind);
        ASSERT_TRUE(guitest::WaitFor([&] { return behind->IsShownOnScreen() && !front->IsShown(); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return behind->GetRect() == page; }));
        EXPECT_EQ(behind->Content()->GetSize(), behind->GetClientSize());
        EXPECT_TRUE(behind->Content()->IsShownOnScreen());
    }
}

// The Form and FunctionList drop-downs' toolbar has no entry in the View menu: it has no close box,
// and a layout saved with it hidden (by an older Kovra, from its floating window's close box)
// shows it again.
TEST_F(BarsFirstShown, TheEditorToolbarCannotBeClosedForGood) {
    designers::RegisterDesignerBars();
    {
        CMainFrame& main = MakeFrame();
        wxAuiPaneInfo& pane = wxAuiManager::GetManager(&main)->GetPane("editortoolbar");
        ASSERT_TRUE(pane.IsOk());
        EXPECT_TRUE(pane.IsShown());
        EXPECT_FALSE(pane.HasCloseButton());
        pane.CloseButton(true).Hide();
        wxAuiManager::GetManager(&main)->Update();
        CloseFrame();
    }
    CMainFrame& main = MakeFrame();
    const wxAuiPaneInfo& pane = wxAuiManager::GetManager(&main)->GetPane("editortoolbar");
    EXPECT_TRUE(pane.IsShown());
    EXPECT_FALSE(pane.HasCloseButton());
    EXPECT_TRUE(guitest::WaitFor([&] { return pane.window->IsShownOnScreen(); }));
}

}  // namespace
