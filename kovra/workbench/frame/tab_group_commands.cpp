// The editor area's tab menu (a right click on a tab) and its commands: Close, New Horizontal
// and New Vertical Tab Group, Move To Previous and Next Tab Group. The groups' layout goes into
// the profile when the project's editors close and comes back when they open again.
#include <memory>

#include <wx/menu.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/editor_book.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/tab_group_layout.h"
#include "kovra/workbench/frame/command_descriptions.h"

namespace workbench {
namespace {

// Keeps the groups with the project's editors: saved when they all close, put back once after
// they open again (the editors open one by one; the groups are made when all are there).
class TabGroupKeeper : public PageObserver {
public:
    explicit TabGroupKeeper(CMainFrame& frame) : frame_(frame) {}

    void PageOpened(wxWindow*, const std::string&) override {
        if (!armed_ || scheduled_) return;
        scheduled_ = true;
        frame_.CallAfter([this] { Restore(); });
    }
    void ClosingAll() override {
        Current().Write(GetProfile());
        armed_ = true;
    }
    // The developer arranged the groups: no saved layout is put over them any more.
    void Forget() { armed_ = false; }

private:
    TabGroupLayout Current() {
        EditorBook& book = frame_.EditorArea();
        TabGroupLayout layout;
        layout.active = frame_.Documents().ActivePath();
        const auto groups = book.Groups();
        // A single group too keeps its tabs' order, which the editors' reopening does not.
        layout.orientation = groups.size() < 2 ? GroupOrientation::None : book.Orientation();
        const auto shares = book.Shares();
        const auto fronts = book.FrontPages();
        for (size_t g = 0; g < groups.size(); ++g) {
            TabGroupLayout::Group group;
            group.share = g < shares.size() ? shares[g] : 0;
            for (wxWindow* page : groups[g]) {
                const std::string path = frame_.Documents().PathOf(page);
                if (!path.empty()) group.files.push_back(path);
            }
            if (g < fronts.size()) group.front = frame_.Documents().PathOf(fronts[g]);
            layout.groups.push_back(std::move(group));
        }
        return layout;
    }

    wxWindow* PageOfFile(const std::string& path) {
        if (path.empty()) return nullptr;
        wxAuiNotebook& book = frame_.EditorArea();
        for (size_t i = 0; i < book.GetPageCount(); ++i)
            if (frame_.Documents().PathOf(book.GetPage(i)) == path) return book.GetPage(i);
        return nullptr;
    }

    void Restore() {
        scheduled_ = false;
        armed_ = false;
        EditorBook& book = frame_.EditorArea();
        if (book.Groups().size() != 1) return;
        std::vector<std::string> open;
        for (size_t i = 0; i < book.GetPageCount(); ++i) open.push_back(frame_.Documents().PathOf(book.GetPage(i)));
        const TabGroupLayout layout = TabGroupLayout::Read(GetProfile()).KeepOnly(open);
        // Each editor opened in front of the others; the one active at the close is again.
        wxWindow* active = layout.active.empty() ? book.GetCurrentPage() : PageOfFile(layout.active);
        if (layout.groups.size() >= 2) {
            // Each group is split off the first one, the last first, so that they end in order.
            for (size_t g = layout.groups.size() - 1; g >= 1; --g) {
                bool made = false;
                for (const std::string& file : layout.groups[g].files) {
                    wxWindow* page = PageOfFile(file);
                    if (!page) continue;
                    if (!made) made = book.NewGroup(page, layout.orientation);
                    else book.MoveToGroup(page, 1);
                }
            }
        }
        // The editors opened in another order than their tabs had (the active one first).
        for (size_t g = 0; g < layout.groups.size(); ++g) {
            std::vector<wxWindow*> pages;
            for (const std::string& file : layout.groups[g].files)
                if (wxWindow* page = PageOfFile(file)) pages.push_back(page);
            book.OrderTabs(static_cast<int>(g), pages);
        }
        if (layout.groups.size() >= 2) {
            std::vector<double> shares;
            for (const auto& group : layout.groups) shares.push_back(group.share);
            book.SetShares(shares);
            // The active page's group last, so that the active page ends in front of its own.
            for (const auto& group : layout.groups)
                if (wxWindow* page = PageOfFile(group.front); page && book.GroupOf(page) != book.GroupOf(active)) book.BringToFront(page);
        }
        // Selecting the page already current would take the focus to its tab row.
        if (active && active != book.GetCurrentPage() && book.GetPageIndex(active) != wxNOT_FOUND)
            book.SetSelection(static_cast<size_t>(book.GetPageIndex(active)));
    }

    CMainFrame& frame_;
    bool armed_ = true;
    bool scheduled_ = false;
};

void ShowTabMenu(CMainFrame& frame, wxWindow* page) {
    wxMenu menu;
    for (int command : TabGroupRules::MenuCommands(frame.EditorArea().StateAt(page)))
        menu.Append(frame.WxIdOf(command), TabMenuText(command), CommandDescription(command));
    frame.PopupMenu(&menu, frame.ScreenToClient(wxGetMousePosition()));
}

}  // namespace

void AddTabGroupCommands(CMainFrame& frame) {
    using namespace cmd;
    EditorBook& book = frame.EditorArea();
    const auto keeper = std::make_shared<TabGroupKeeper>(frame);
    frame.Documents().SetPageObserver(keeper.get());

    const auto current = [&book] { return book.GetCurrentPage(); };
    frame.AddCommand(kTabClose, [&frame] { frame.Documents().CloseActive(); });
    frame.AddCommand(kNewHorizontalGroup, [&book, current, keeper] {
        keeper->Forget();
        book.NewGroup(current(), GroupOrientation::Horizontal);
    });
    frame.AddCommand(kNewVerticalGroup, [&book, current, keeper] {
        keeper->Forget();
        book.NewGroup(current(), GroupOrientation::Vertical);
    });
    frame.AddCommand(kMoveToPreviousGroup, [&book, current, keeper] {
        keeper->Forget();
        book.MoveToGroup(current(), book.GroupOf(current()) - 1);
    });
    frame.AddCommand(kMoveToNextGroup, [&book, current, keeper] {
        keeper->Forget();
        book.MoveToGroup(current(), book.GroupOf(current()) + 1);
    });

    // A right click on a tab makes it the active one and offers what can be done with it.
    book.Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, [&frame, &book](wxAuiNotebookEvent& event) {
        // The tab control's own event (its index counts its group's tabs only) passes on to the
        // notebook, which sends it again with the index among all pages.
        if (event.GetEventObject() != &book) {
            event.Skip();
            return;
        }
        if (event.GetSelection() == wxNOT_FOUND) return;
        wxWindow* page = book.GetPage(static_cast<size_t>(event.GetSelection()));
        book.SetSelection(static_cast<size_t>(event.GetSelection()));
        ShowTabMenu(frame, page);
    });
}

}  // namespace workbench
