// The menus' entries are made once the window is drawn and idle; a key, a press on the menu bar
// or anything that reads the entries before then makes them first. Each test holds the frame
// before the program's first idle pass (posted events wait) and drives it there as a developer
// does: keys, mnemonics and a click on a title, typed through the X server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/key_bindings.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/temp_folder.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

// Calls made with CallAfter (the idle making of the menus' entries among them) wait while it
// lives; the toolkit's own events (drawing, keys, clicks) go on.
class PostedEventsHeld {
public:
    PostedEventsHeld() { wxTheApp->SuspendProcessingOfPendingEvents(); }
    ~PostedEventsHeld() { wxTheApp->ResumeProcessingOfPendingEvents(); }
    PostedEventsHeld(const PostedEventsHeld&) = delete;
    PostedEventsHeld& operator=(const PostedEventsHeld&) = delete;
};

// The labels a menu held when it opened.
class OpenedMenu {
public:
    explicit OpenedMenu(wxWindow& owner) : owner_(owner) { owner_.Bind(wxEVT_MENU_OPEN, &OpenedMenu::OnOpen, this); }
    ~OpenedMenu() { owner_.Unbind(wxEVT_MENU_OPEN, &OpenedMenu::OnOpen, this); }
    OpenedMenu(const OpenedMenu&) = delete;
    OpenedMenu& operator=(const OpenedMenu&) = delete;

    bool Opened() const { return opened_; }
    const std::vector<std::string>& Labels() const { return labels_; }

private:
    void OnOpen(wxMenuEvent& event) {
        event.Skip();
        if (opened_ || !event.GetMenu()) return;
        opened_ = true;
        for (const wxMenuItem* item : event.GetMenu()->GetMenuItems()) labels_.push_back(item->GetItemLabel().utf8_string());
    }

    wxWindow& owner_;
    bool opened_ = false;
    std::vector<std::string> labels_;
};

class EarlyMenus : public frametest::FrameTest {
protected:
    // The frame, shown, drawn and active, with its first idle pass still to come.
    CMainFrame& MakeHeldFrame() {
        held_ = std::make_unique<PostedEventsHeld>();
        workbench::FrameSetup setup;
        setup.studio = studio.get();
        setup.prompts = &prompts;
        setup.dialogs = &dialogs;
        frame = new CMainFrame(std::move(setup));
        EXPECT_TRUE(guitest::ShowAndActivate(frame));
        EXPECT_TRUE(guitest::WaitFor([&] { return frame->GetMenuBar()->IsShownOnScreen(); }));
        return *frame;
    }

    // Opens a source file with a change not saved yet, its editor focused; no key typed.
    fs::path OpenModifiedSource(CMainFrame& main) {
        const fs::path source = tmp / "early.qc";
        std::ofstream(source) << "int a;\n";
        EXPECT_TRUE(main.Documents().Open(source.string()));
        wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
        EXPECT_NE(editor, nullptr);
        if (!editor) return source;
        editor->InsertText(0, "x");
        editor->SetFocus();
        EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
        return source;
    }

    void Release() {
        held_.reset();
        guitest::Pump();
    }

    void TearDown() override { Release(); }

    std::unique_ptr<PostedEventsHeld> held_;
};

TEST_F(EarlyMenus, KeysAndMnemonicsTypedBeforeTheIdleMakingReachTheMenusCommands) {
    // Each road to a menu's command with the first keys the frame sees: Save's with a source
    // changed, Build's (one key, no modifier before it) with a project open.
    struct Road {
        const char* name;
        bool build;
        std::function<void()> type;
    };
    const std::vector<Road> roads = {
        {"Ctrl+S", false, [] { wxUIActionSimulator().Char('s', wxMOD_CONTROL); }},
        {"Alt+F, S", false, [] {
             ASSERT_TRUE(guitest::OpenMenuWithKey('f'));
             wxUIActionSimulator().Char('s');
         }},
        {"F7", true, [] { wxUIActionSimulator().Char(WXK_F7); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        CMainFrame& main = MakeHeldFrame();
        fs::path source;
        if (road.build) {
            MakeSample();
            ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
        } else {
            source = OpenModifiedSource(main);
        }
        ASSERT_FALSE(main.MenuItemsMade());
        road.type();
        // Only the keys can have made them while the idle making waits.
        ASSERT_TRUE(guitest::WaitFor([&] { return main.MenuItemsMade(); }));
        Release();
        if (road.build)
            EXPECT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
        else
            EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(source) == "xint a;\n"; })) << ReadText(source);
        CloseFrame();
    }

    // Exit's key ends the program along its one path.
    CMainFrame& main = MakeHeldFrame();
    ASSERT_FALSE(main.MenuItemsMade());
    wxUIActionSimulator().Char('q', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([] { return !GetMainFrame() || GetMainFrame()->IsBeingDeleted(); }));
    frame = nullptr;
}

TEST_F(EarlyMenus, AMenuTitleClickedBeforeTheIdleMakingOpensWithItsEntries) {
    CMainFrame& main = MakeHeldFrame();
    const fs::path source = OpenModifiedSource(main);
    ASSERT_FALSE(main.MenuItemsMade());
    const OpenedMenu menu(main);
    // The File title, at the bar's left end.
    guitest::ClickAt(main.GetMenuBar()->GetScreenPosition() + wxPoint(18, main.GetMenuBar()->GetSize().y / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return menu.Opened(); }));
    ASSERT_FALSE(menu.Labels().empty());
    EXPECT_EQ(menu.Labels().front(), "&Open...\tCtrl+O");
    // Chosen from the open menu with the arrow keys, which highlight its entries in turn.
    const wxString save = CommandDescription(cmd::kFileSave);
    wxUIActionSimulator sim;
    for (int n = 0; n < 8 && main.GetStatusBar()->GetStatusText(0) != save; ++n) {
        const wxString before = main.GetStatusBar()->GetStatusText(0);
        sim.Char(WXK_DOWN);
        guitest::WaitFor([&] { return main.GetStatusBar()->GetStatusText(0) != before; }, std::chrono::seconds(1));
    }
    ASSERT_EQ(main.GetStatusBar()->GetStatusText(0), save);
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(source) == "xint a;\n"; })) << ReadText(source);
}

// Every entry of the menus as the developer sees them once made, as (menu, text, command).
std::vector<std::tuple<std::string, std::string, int>> ShownEntries(CMainFrame& main) {
    std::vector<std::tuple<std::string, std::string, int>> entries;
    std::function<void(const std::string&, wxMenu&)> walk = [&](const std::string& title, wxMenu& menu) {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator()) continue;
            if (item->GetSubMenu()) {
                walk(title, *item->GetSubMenu());
                continue;
            }
            entries.emplace_back(title, wxMenuItem::GetLabelText(item->GetItemLabel()).utf8_string(), main.CommandOf(item->GetId()));
        }
    };
    wxMenuBar* bar = main.GetMenuBar();
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) walk(bar->GetMenuLabelText(m).utf8_string(), *bar->GetMenu(m));
    return entries;
}

TEST_F(EarlyMenus, TheCommandCatalogAndTheKeysAreCompleteBeforeTheMenusEntriesAreMade) {
    // A key the developer gave Close before this start.
    KeyBindings given;
    ASSERT_FALSE(given.Assign("Ctrl+Alt+K", cmd::kFileClose));
    ASSERT_TRUE(given.SaveAssigned(GetProfile()));
    // A toolbar of the developer's, whose buttons are named from the catalog as the frame is made.
    UserToolbarList toolbars;
    toolbars.Add("Mine & Yours");
    toolbars.AddCommand(0, cmd::kOptions);
    toolbars.Save(GetProfile());
    CMainFrame& main = MakeHeldFrame();
    // The lists change before the entries are made: a project opens with a source.
    MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    const fs::path source = tmp / "listed.qc";
    std::ofstream(source) << "int b;\n";
    ASSERT_TRUE(main.Documents().Open(source.string()));
    ASSERT_FALSE(main.MenuItemsMade());

    // The keys given at start, from the menus' description, are those the catalog names.
    EXPECT_EQ(main.Keys().CommandOf(NormalizeKey("Ctrl+S")), cmd::kFileSave);
    EXPECT_EQ(main.Keys().CommandOf(NormalizeKey("Ctrl+Alt+K")), cmd::kFileClose);

    // Customize's catalog, asked for first, needs no entry made, and holds every entry the
    // menus then show, the lists among them, with the text they show.
    const std::vector<CommandCategory> catalog = CommandCatalog(main);
    EXPECT_FALSE(main.MenuItemsMade());
    main.MakeMenuItems();
    const auto entries = ShownEntries(main);
    ASSERT_GT(entries.size(), 50u);
    for (const auto& [title, text, command] : entries) {
        const CatalogEntry* found = nullptr;
        for (const CommandCategory& category : catalog)
            if (category.name == title)
                for (const CatalogEntry& entry : category.commands)
                    if (entry.command == command) found = &entry;
        ASSERT_NE(found, nullptr) << title << " > " << text;
        EXPECT_EQ(found->text, text);
        if (!found->key.empty()) EXPECT_EQ(main.Keys().CommandOf(NormalizeKey(found->key)), command) << text;
    }
    const auto has = [&](int command) {
        for (const auto& entry : entries)
            if (std::get<2>(entry) == command) return true;
        return false;
    };
    EXPECT_TRUE(has(cmd::kRecentProjectFirst));
    EXPECT_TRUE(has(cmd::kWindowFirst));
    EXPECT_TRUE(has(cmd::kToggleToolbar));
    EXPECT_TRUE(has(cmd::kUserToolbarFirst));
    // The entry made late shows the developer's key beside it.
    wxMenuItem* close = main.GetMenuBar()->FindItem(main.WxIdOf(cmd::kFileClose));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetItemLabel().AfterFirst('\t'), "Ctrl+Alt+K");
}

}  // namespace
