// The editor area's tab groups, the Window menu and its Windows dialog, and the Keyboard Map,
// reached through the real frame's tab menu, menus and keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/editor_book.h"
#include "kovra/workbench/frame/keyboard_map_dialog.h"
#include "kovra/workbench/frame/tab_group_layout.h"
#include "kovra/workbench/frame/windows_dialog.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TabGroups : public frametest::FrameTest {
protected:
    // Three source files of the sample project, open in that order.
    std::vector<fs::path> OpenThree(CMainFrame& main) {
        std::vector<fs::path> files;
        for (const char* name : {"one.qc", "two.qc", "three.qc"}) {
            const fs::path path = fs::path(studio->GetProjectFolder()) / name;
            std::ofstream(path) << "int " << name[0] << ";\n";
            EXPECT_TRUE(main.Documents().Open(path.string()));
            files.push_back(path);
        }
        return files;
    }
    static wxWindow* PageOf(CMainFrame& main, const fs::path& path) {
        wxAuiNotebook* book = main.DocumentBook();
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            if (main.Documents().PathOf(book->GetPage(i)) == path.string()) return book->GetPage(i);
        return nullptr;
    }
    static std::vector<std::vector<std::string>> GroupNames(CMainFrame& main) {
        std::vector<std::vector<std::string>> names;
        for (const auto& group : main.EditorArea().Groups()) {
            names.emplace_back();
            for (wxWindow* page : group) names.back().push_back(fs::path(main.Documents().PathOf(page)).filename().string());
        }
        return names;
    }
    // The tab control that shows the page.
    static wxAuiTabCtrl* TabsOf(CMainFrame& main, wxWindow* page) {
        for (wxWindow* child : main.DocumentBook()->GetChildren())
            if (auto* tabs = wxDynamicCast(child, wxAuiTabCtrl); tabs && tabs->GetIdxFromWindow(page) != wxNOT_FOUND) return tabs;
        return nullptr;
    }
    // Right-clicks the page's tab and chooses the entry at place of the menu that opens; the
    // texts the menu showed.
    std::vector<std::string> ChooseFromTabMenu(CMainFrame& main, wxWindow* page, int place) {
        main.Raise();
        guitest::Pump();
        wxAuiTabCtrl* tabs = TabsOf(main, page);
        if (!tabs) return {};
        const int y = tabs->GetClientSize().y / 2;
        int first = -1, last = -1;
        for (int x = 0; x < tabs->GetClientSize().x; ++x) {
            wxWindow* hit = nullptr;
            if (tabs->TabHitTest(x, y, &hit) && hit == page) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) return {};
        guitest::PopupChooser chooser(main, place);
        wxUIActionSimulator sim;
        // The groups may still be taking their new places on the screen.
        const auto point = [&] { return tabs->ClientToScreen(wxPoint((first + last) / 2, y)); };
        EXPECT_TRUE(guitest::WaitFor([&] { return wxFindWindowAtPoint(point()) == tabs; }));
        sim.MouseMove(point());
        guitest::Pump();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(guitest::WaitFor([&] { return chooser.Opened(); }));
        guitest::Pump();
        return chooser.Shown();
    }
    // Runs script on the modal dialog of that class once it shows (looked for again at each
    // turn of whichever event loop runs, the dialog's own included), then ends it.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog&)> script) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        wxTheApp->CallAfter([this, script, deadline] { LookFor<Dialog>(script, deadline); });
    }
    template <class Dialog>
    void LookFor(std::function<void(Dialog&)> script, std::chrono::steady_clock::time_point deadline) {
        Dialog* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<Dialog*>(window); found && found->IsModal()) dialog = found;
        if (!dialog) {
            if (std::chrono::steady_clock::now() < deadline)
                wxTheApp->CallAfter([this, script, deadline] { LookFor<Dialog>(script, deadline); });
            return;
        }
        script(*dialog);
        if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
        scriptDone = true;
    }
    bool scriptDone = false;
};

TEST_F(TabGroups, TheTabMenuSplitsTheEditorAreaMovesEditorsAndTheGroupsComeBackWithTheProject) {
    CMainFrame& main = MakeFrame();
    main.Maximize();
    const std::string project = MakeSample();
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->IsProjectOpen(); }));
    main.Documents().CloseAll();
    const auto files = OpenThree(main);
    ASSERT_EQ(GroupNames(main).size(), 1u);

    // One group of three: Close and both new groups; the vertical one puts "three.qc" beside.
    wxWindow* three = PageOf(main, files[2]);
    EXPECT_EQ(ChooseFromTabMenu(main, three, 2),
              (std::vector<std::string>{"&Close", "New &Horizontal Tab Group", "New &Vertical Tab Group"}));
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"one.qc", "two.qc"}, {"three.qc"}}));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::Vertical);
    // The groups stand side by side on the screen, each about half the area.
    wxAuiTabCtrl* left = TabsOf(main, PageOf(main, files[0]));
    wxAuiTabCtrl* right = TabsOf(main, three);
    ASSERT_TRUE(left && right);
    EXPECT_GT(right->GetScreenPosition().x, left->GetScreenPosition().x + main.DocumentBook()->GetClientSize().x / 3);
    EXPECT_EQ(right->GetScreenPosition().y, left->GetScreenPosition().y);
    EXPECT_EQ(main.Documents().ActivePath(), files[2].string());

    // In the first group: no horizontal group beside vertical ones, and a group to move to.
    wxWindow* two = PageOf(main, files[1]);
    EXPECT_EQ(ChooseFromTabMenu(main, two, 2),
              (std::vector<std::string>{"&Close", "New &Vertical Tab Group", "Move To &Next Tab Group"}));
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2 && GroupNames(main)[1].size() == 2; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"one.qc"}, {"three.qc", "two.qc"}}));
    EXPECT_EQ(main.Documents().ActivePath(), files[1].string());

    // Ctrl+Tab walks the editors by their last use, across the groups: two, three, one.
    main.Documents().Activate(files[0].string());
    main.Documents().Activate(files[2].string());
    main.Documents().Activate(files[1].string());
    main.Documents().ActiveEditor()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == main.Documents().ActiveEditor(); }));
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB, wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[2].string(); })) << main.Documents().ActivePath();
    sim.Char(WXK_TAB, wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Documents().ActivePath() == files[1].string(); })) << main.Documents().ActivePath();

    if (std::getenv("KOVRA_UPDATE_SCREENSHOT")) {
        const std::string shot = std::string(KOVRA_STAGE_DIR) + "/../split-editor.png";
        guitest::Pump();
        EXPECT_TRUE(guitest::CaptureWindow(&main, shot));
        fs::copy_file(shot, fs::path(KOVRA_SOURCE_DIR) / "docs/split-editor.png", fs::copy_options::overwrite_existing);
    }

    // The layout goes into the profile with the project's editors and comes back with them.
    ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
    EXPECT_EQ(GetProfile().ReadInt(kTabGroupsSection, "Count", 0), 2);
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 0u);
    ASSERT_TRUE(studio->OpenProject(project));
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"one.qc"}, {"three.qc", "two.qc"}}));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::Vertical);

    // Moving the last editor of a group away takes the group away.
    // (Alone in its group, the editor is offered no new group.)
    auto shown = ChooseFromTabMenu(main, PageOf(main, files[0]), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"&Close", "Move To &Next Tab Group"}));
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 1; }));
    EXPECT_EQ(GroupNames(main), (std::vector<std::vector<std::string>>{{"three.qc", "two.qc", "one.qc"}}));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::None);
    // ...after which a horizontal group can be made, and Close closes the clicked tab.
    shown = ChooseFromTabMenu(main, PageOf(main, files[0]), 1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], "New &Horizontal Tab Group");
    ASSERT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 2; }));
    EXPECT_EQ(main.EditorArea().Orientation(), GroupOrientation::Horizontal);
    wxAuiTabCtrl* below = TabsOf(main, PageOf(main, files[0]));
    wxAuiTabCtrl* above = TabsOf(main, PageOf(main, files[1]));
    ASSERT_TRUE(below && above);
    EXPECT_GT(below->GetScreenPosition().y, above->GetScreenPosition().y);
    ChooseFromTabMenu(main, PageOf(main, files[0]), 0);
    EXPECT_TRUE(guitest::WaitFor([&] { return GroupNames(main).size() == 1 && main.DocumentBook()->GetPageCount() == 2; }));
}

}  // namespace
