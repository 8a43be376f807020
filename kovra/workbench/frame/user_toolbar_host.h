// The developer's own toolbars as docked wxAUI toolbars: made from the profile's list, dockable
// on every side, each reached by its View command. Their places are kept with the frame's layout.
#pragma once

#include <cstddef>
#include <vector>

class wxAuiManager;
class wxAuiToolBar;
class wxWindow;

namespace workbench {

class CMainFrame;
class UserToolbarList;

class UserToolbarHost {
public:
    UserToolbarHost(CMainFrame& frame, wxAuiManager& manager);

    // Makes the toolbars follow the list: new ones shown, gone ones removed, buttons anew.
    void Sync(const UserToolbarList& list);
    std::size_t Count() const { return bars_.size(); }
    wxAuiToolBar* Bar(std::size_t index) const { return index < bars_.size() ? bars_[index] : nullptr; }
    bool IsShown(std::size_t index) const;
    void Show(std::size_t index, bool show);
    void Toggle(std::size_t index) { Show(index, !IsShown(index)); }

private:
    void Fill(wxAuiToolBar& bar, const std::vector<int>& commands);

    CMainFrame& frame_;
    wxAuiManager& manager_;
    std::vector<wxAuiToolBar*> bars_;  // owned by the frame as child windows
};

}  // namespace workbench
