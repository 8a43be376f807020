// The editor area: the notebook of source documents, split into tab groups. All pages stay pages
// of the one notebook (so every editor is found, selected and closed as before); the groups are
// the notebook's own tab controls, laid out here in one row or one column, in order.
#pragma once

#include <vector>

#include <wx/aui/auibook.h>

#include "kovra/workbench/controls/class_look.h"
#include "kovra/workbench/frame/size_freeze.h"
#include "kovra/workbench/frame/tab_rows_look.h"
#include "kovra/workbench/frame/tab_group_rules.h"

namespace workbench {

// Sent to the book soon after its list of editors may have changed: a page added (with its
// selection or its title), gone, renamed, made active or moved to another group. The changes of
// one action are told once.
wxDECLARE_EVENT(EVT_EDITORS_CHANGED, wxCommandEvent);

class EditorBook : public controls::ClassLook<TabRowsKeepLook<PaintsAfterThaw<wxAuiNotebook>>> {
public:
    EditorBook(wxWindow* parent, long style);

    // The pages of each group, groups from the top or left, pages in their tab order.
    std::vector<std::vector<wxWindow*>> Groups();
    // The page each group shows, groups in the same order.
    std::vector<wxWindow*> FrontPages();
    GroupOrientation Orientation() const { return orientation_; }
    // The group of the page; -1 when it is no page here.
    int GroupOf(wxWindow* page);
    // The groups and the active page's place, for the tab menu's rules.
    TabGroupState StateAt(wxWindow* page);
    // Each group's share of the area along the split direction (they add up to 1).
    std::vector<double> Shares();

    // Moves the page into a new group after its own, taking half of that group's room.
    bool NewGroup(wxWindow* page, GroupOrientation orientation);
    // Moves the page to the end of the group of that index, made when it is the next one;
    // the group left empty goes.
    bool MoveToGroup(wxWindow* page, int group);
    // Puts the group's pages in this order at the front of its tabs (the pages it holds of
    // them; its others follow).
    void OrderTabs(int group, const std::vector<wxWindow*>& pages);
    // Shows the page in front of its group's other pages; the active page stays active unless
    // it is in that group (where the page in front is the active one).
    void BringToFront(wxWindow* page);
    // Gives the groups these shares (the ones there are; the rest share what is left). The
    // groups keep them as the area's size changes (the window shown, maximised), until the
    // developer drags a sash between them.
    void SetShares(const std::vector<double>& shares);

    bool DeletePage(size_t page) override;
    bool RemovePage(size_t page) override;
    bool SetPageText(size_t page, const wxString& text) override;

private:
    void EditorsChanged();
    struct Group {
        wxAuiTabCtrl* tabs;
        wxWindow* frame;  // the pane of the notebook's layout that holds the tab control
    };
    std::vector<Group> OrderedGroups();
    // Places the groups in the order given with the given sizes along the split direction.
    void Arrange(const std::vector<Group>& groups, const std::vector<int>& sizes);
    // After a group went away with its last page: the rest keep their order and shares.
    void Rearrange();
    int Extent() const;
    // The sizes along the split direction that give the groups these shares of their room.
    std::vector<int> SizesOf(const std::vector<double>& shares, const std::vector<Group>& groups);
    void ForgetTabTips();

    GroupOrientation orientation_ = GroupOrientation::None;
    int generation_ = 0;
    std::vector<double> kept_;  // the shares kept as the area's size changes; none once a sash moved
    int keptExtent_ = 0;        // the area's size they were last laid out for
    bool changeTold_ = false;   // EVT_EDITORS_CHANGED is on its way
};

}  // namespace workbench
