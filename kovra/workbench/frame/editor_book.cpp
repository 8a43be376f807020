#include "kovra/workbench/frame/editor_book.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <wx/aui/dockart.h>

namespace workbench {

wxDEFINE_EVENT(EVT_EDITORS_CHANGED, wxCommandEvent);

namespace {

// The smallest room a group keeps, so that its tabs stay reachable.
constexpr int kMinGroupSize = 60;

}  // namespace

EditorBook::EditorBook(wxWindow* parent, long style) : ClassLook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style) {
    // Groups laid out before the window had its size (a project opened at the start) take
    // their shares again once it has it.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (kept_.empty() || Extent() == keptExtent_) return;
        CallAfter([this] {
            if (!kept_.empty() && Extent() != keptExtent_) SetShares(std::vector<double>(kept_));
        });
    });
    // A press on the area itself, between the groups, is on a sash: the developer sizes them.
    m_mgr.Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        kept_.clear();
    });
    // A page added is selected or given its title at once.
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
        event.Skip();
        EditorsChanged();
    });
}

void EditorBook::EditorsChanged() {
    if (changeTold_) return;
    changeTold_ = true;
    CallAfter([this] {
        changeTold_ = false;
        wxCommandEvent changed(EVT_EDITORS_CHANGED, GetId());
        changed.SetEventObject(this);
        ProcessWindowEvent(changed);
    });
}

std::vector<EditorBook::Group> EditorBook::OrderedGroups() {
    std::vector<Group> groups;
    for (wxWindow* child : GetChildren()) {
        auto* tabs = wxDynamicCast(child, wxAuiTabCtrl);
        if (!tabs) continue;
        if (wxWindow* frame = GetTabFrameFromTabCtrl(tabs)) groups.push_back({tabs, frame});
    }
    const bool vertical = orientation_ == GroupOrientation::Vertical;
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        const wxRect ra = m_mgr.GetPane(a.frame).rect, rb = m_mgr.GetPane(b.frame).rect;
        return vertical ? ra.x < rb.x : ra.y < rb.y;
    });
    return groups;
}

std::vector<std::vector<wxWindow*>> EditorBook::Groups() {
    std::vector<std::vector<wxWindow*>> result;
    for (const Group& group : OrderedGroups()) {
        std::vector<wxWindow*> pages;
        for (size_t i = 0; i < group.tabs->GetPageCount(); ++i) pages.push_back(group.tabs->GetWindowFromIdx(i));
        if (!pages.empty()) result.push_back(std::move(pages));
    }
    return result;
}

std::vector<wxWindow*> EditorBook::FrontPages() {
    std::vector<wxWindow*> result;
    for (const Group& group : OrderedGroups()) {
        const int front = group.tabs->GetActivePage();
        if (group.tabs->GetPageCount() > 0 && front != wxNOT_FOUND) result.push_back(group.tabs->GetWindowFromIdx(static_cast<size_t>(front)));
    }
    return result;
}

void EditorBook::BringToFront(wxWindow* page) {
    wxAuiTabCtrl* tabs = nullptr;
    int index = -1;
    if (!FindTab(page, &tabs, &index)) return;
    // The active page's group follows the notebook's selection, not its tab control alone.
    if (GetCurrentPage() && tabs->GetIdxFromWindow(GetCurrentPage()) != wxNOT_FOUND) {
        if (GetCurrentPage() != page) SetSelectionToWindow(page);
        return;
    }
    tabs->SetActivePage(static_cast<size_t>(index));
    tabs->DoShowHide();
    tabs->Refresh();
}

int EditorBook::GroupOf(wxWindow* page) {
    const auto groups = Groups();
    for (size_t g = 0; g < groups.size(); ++g)
        if (std::find(groups[g].begin(), groups[g].end(), page) != groups[g].end()) return static_cast<int>(g);
    return -1;
}

TabGroupState EditorBook::StateAt(wxWindow* page) {
    TabGroupState state;
    const auto groups = Groups();
    state.groupCount = std::max<int>(1, static_cast<int>(groups.size()));
    state.orientation = orientation_;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (std::find(groups[g].begin(), groups[g].end(), page) == groups[g].end()) continue;
        state.activeGroup = static_cast<int>(g);
        state.tabsInActiveGroup = static_cast<int>(groups[g].size());
    }
    return state;
}

int EditorBook::Extent() const {
    const wxSize size = GetClientSize();
    return orientation_ == GroupOrientation::Vertical ? size.x : size.y;
}

std::vector<int> EditorBook::SizesOf(const std::vector<double>& shares, const std::vector<Group>& groups) {
    // The sashes between the groups and each group's border take their part of the area; the
    // shares are of the rest, as Shares measures them, so that sizes made from the shares it
    // gave measure those shares again.
    wxAuiDockArt* art = m_mgr.GetArtProvider();
    int taken = art->GetMetric(wxAUI_DOCKART_SASH_SIZE) * std::max(0, static_cast<int>(groups.size()) - 1);
    for (const Group& group : groups)
        if (m_mgr.GetPane(group.frame).HasBorder()) taken += 2 * art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    const double room = std::max(0, Extent() - taken);
    std::vector<int> sizes;
    for (size_t i = 0; i < groups.size(); ++i) sizes.push_back(static_cast<int>(std::lround((i < shares.size() ? shares[i] : 0.0) * room)));
    return sizes;
}

std::vector<double> EditorBook::Shares() {
    const auto groups = OrderedGroups();
    std::vector<double> sizes;
    for (const Group& group : groups) {
        const wxRect rect = m_mgr.GetPane(group.frame).rect;
        sizes.push_back(orientation_ == GroupOrientation::Vertical ? rect.width : rect.height);
    }
    const double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
    for (double& size : sizes) size = total > 0 ? size / total : 1.0 / static_cast<double>(sizes.size());
    return sizes;
}

void EditorBook::Arrange(const std::vector<Group>& groups, const std::vector<int>& sizes) {
    // Each arrangement docks the groups on rows of its own, so that the layout makes new docks
    // sized from the sizes given instead of keeping the old docks' sizes.
    kept_.clear();
    const int firstRow = (generation_++ % 2) * 32;
    const bool vertical = orientation_ == GroupOrientation::Vertical;
    for (size_t i = 0; i < groups.size(); ++i) {
        wxAuiPaneInfo& pane = m_mgr.GetPane(groups[i].frame);
        if (i + 1 == groups.size()) {
            pane.Center().Layer(0).Row(0).Position(0);
            continue;
        }
        const int size = std::max(kMinGroupSize, i < sizes.size() ? sizes[i] : kMinGroupSize);
        pane.Direction(vertical ? wxAUI_DOCK_LEFT : wxAUI_DOCK_TOP).Layer(0).Row(firstRow + static_cast<int>(i)).Position(0);
        pane.BestSize(vertical ? wxSize(size, 100) : wxSize(100, size)).MinSize(vertical ? wxSize(kMinGroupSize, -1) : wxSize(-1, kMinGroupSize));
    }
    m_mgr.Update();
    DoSizing();
}

bool EditorBook::NewGroup(wxWindow* page, GroupOrientation orientation) {
    if (orientation == GroupOrientation::None) return false;
    const TabGroupState state = StateAt(page);
    const int bit = orientation == GroupOrientation::Vertical ? kAllowVerticalGroup : kAllowHorizontalGroup;
    if (!(TabGroupRules::Allowed(state) & bit)) return false;

    std::vector<Group> groups = OrderedGroups();
    orientation_ = orientation;
    std::vector<int> sizes = SizesOf(Shares(), groups);
    const int source = state.activeGroup;
    Split(static_cast<size_t>(GetPageIndex(page)), orientation == GroupOrientation::Vertical ? wxRIGHT : wxBOTTOM);
    ForgetTabTips();

    // The new group is the tab control that was not there before; it goes after its source.
    Group added{nullptr, nullptr};
    for (const Group& now : OrderedGroups())
        if (std::none_of(groups.begin(), groups.end(), [&](const Group& old) { return old.tabs == now.tabs; })) added = now;
    if (!added.tabs) return false;
    const int half = sizes[source] / 2;
    sizes[source] -= half;
    groups.insert(groups.begin() + source + 1, added);
    sizes.insert(sizes.begin() + source + 1, half);
    Arrange(groups, sizes);
    SetSelection(static_cast<size_t>(GetPageIndex(page)));
    EditorsChanged();
    return true;
}

bool EditorBook::MoveToGroup(wxWindow* page, int target) {
    std::vector<Group> groups = OrderedGroups();
    wxAuiTabCtrl* from = nullptr;
    int index = -1;
    if (!FindTab(page, &from, &index)) return false;
    const auto source = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.tabs == from; });
    if (target < 0 || target >= static_cast<int>(groups.size()) || source == groups.end() || source - groups.begin() == target)
        return false;
    std::vector<int> sizes = SizesOf(Shares(), groups);

    wxAuiTabCtrl* to = groups[static_cast<size_t>(target)].tabs;
    wxAuiNotebookPage info = from->GetPage(static_cast<size_t>(index));
    info.active = false;
    from->RemovePage(page);
    if (from->GetPageCount() > 0) {
        from->SetActivePage(static_cast<size_t>(0));
        from->DoShowHide();
        from->Refresh();
    }
    to->InsertPage(page, info, to->GetPageCount());
    ForgetTabTips();
    if (from->GetPageCount() == 0) {
        // The emptied group goes; its room goes to the group beside it.
        const size_t gone = static_cast<size_t>(source - groups.begin());
        const size_t heir = gone + 1 < groups.size() ? gone + 1 : gone - 1;
        sizes[heir] += sizes[gone];
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(gone));
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(gone));
        RemoveEmptyTabFrames();
        if (groups.size() == 1) orientation_ = GroupOrientation::None;
    }
    Arrange(groups, sizes);
    to->DoShowHide();
    to->Refresh();
    // The page is current already; the selection is made again so that its new group shows it.
    m_curPage = -1;
    SetSelectionToWindow(page);
    EditorsChanged();
    return true;
}

void EditorBook::OrderTabs(int group, const std::vector<wxWindow*>& pages) {
    const std::vector<Group> groups = OrderedGroups();
    if (group < 0 || group >= static_cast<int>(groups.size())) return;
    wxAuiTabCtrl* tabs = groups[static_cast<size_t>(group)].tabs;
    size_t place = 0;
    for (wxWindow* page : pages)
        if (tabs->GetIdxFromWindow(page) != wxNOT_FOUND) tabs->MovePage(page, place++);
    tabs->Refresh();
}

void EditorBook::SetShares(const std::vector<double>& shares) {
    const std::vector<Group> groups = OrderedGroups();
    if (groups.size() < 2) return;
    Arrange(groups, SizesOf(shares, groups));
    kept_ = shares;
    keptExtent_ = Extent();
}

void EditorBook::Rearrange() {
    std::vector<Group> groups = OrderedGroups();
    if (groups.size() <= 1) {
        orientation_ = GroupOrientation::None;
        if (groups.size() == 1) Arrange(groups, {});
        return;
    }
    SetShares(Shares());
}

void EditorBook::ForgetTabTips() {
    // A tab row keeps the tip of the tab last under the mouse until the mouse moves over it
    // again, and shows it wherever the mouse then rests on the row, even for an editor gone
    // or moved to another row.
    for (wxWindow* child : GetChildren())
        if (auto* tabs = wxDynamicCast(child, wxAuiTabCtrl)) tabs->UnsetToolTip();
}

bool EditorBook::DeletePage(size_t page) {
    const size_t before = OrderedGroups().size();
    if (!wxAuiNotebook::DeletePage(page)) return false;
    EditorsChanged();
    ForgetTabTips();
    if (OrderedGroups().size() != before) Rearrange();
    return true;
}

bool EditorBook::RemovePage(size_t page) {
    const size_t before = OrderedGroups().size();
    if (!wxAuiNotebook::RemovePage(page)) return false;
    EditorsChanged();
    ForgetTabTips();
    if (OrderedGroups().size() != before) Rearrange();
    return true;
}

bool EditorBook::SetPageText(size_t page, const wxString& text) {
    if (!wxAuiNotebook::SetPageText(page, text)) return false;
    EditorsChanged();
    return true;
}

}  // namespace workbench
