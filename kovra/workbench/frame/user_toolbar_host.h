// The developer's own toolbars as docked wxAUI toolbars: made from the profile's list, dockable
// on every side, each reached by its View command. Their places are kept with the frame's layout.
#pragma once

#include <cstddef>
#include <vector>

class wxAuiManager;
class wxAuiToolBar;
class wxIdleEvent;
class wxWindow;

namespace workbench {

class CMainFrame;
class UserToolbarList;

class UserToolbarHost {
public:
    UserToolbarHost(CMainFrame& frame, wxAuiManager& manager);
    ~UserToolbarHost();
    UserToolbarHost(const UserToolbarHost&) = delete;
    UserToolbarHost& operator=(const UserToolbarHost&) = delete;

    // Makes the toolbars follow the list: new ones shown, gone ones removed, buttons anew.
    void Sync(const UserToolbarList& list);
    std::size_t Count() const { return bars_.size(); }
    wxAuiToolBar* Bar(std::size_t index) const { return index < bars_.size() ? bars_[index] : nullptr; }
    bool IsShown(std::size_t index) const;
    void Show(std::size_t index, bool show);
    void Toggle(std::size_t index) { Show(index, !IsShown(index)); }

private:
    void Fill(wxAuiToolBar& bar, const std::vector<int>& commands);
    void OnIdle(wxIdleEvent& event);

    CMainFrame& frame_;
    wxAuiManager& manager_;
    std::vector<wxAuiToolBar*> bars_;  // owned by the frame as child windows
    // Removed bars, hidden, destroyed once the program is back in its main loop: a bar may be
    // removed from inside its own handler (its right-click menu's Customize...), and the toolkit
    // still uses it after the handler returns.
    std::vector<wxAuiToolBar*> retired_;
};

}  // namespace workbench
