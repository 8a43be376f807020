// The docking bars of the main frame, kept in tab groups of our own: each group is one pane of
// the frame's wxAuiManager holding a notebook whose tabs are the group's shown bars. The host
// makes the windows follow the plain BarLayout, saves the layout with the profile (versioned:
// a layout of another version or that does not read back is dropped for the default one) and
// registers each bar with the bar registry while it exists.
#pragma once

#include <array>

#include "kovra/workbench/frame/bar_layout.h"

class Profile;
class wxAuiManager;
class wxAuiNotebook;
class wxAuiManagerEvent;
class wxBookCtrlEvent;
class wxFrame;
class wxWindow;

namespace workbench {

class BarPane;

class BarHost {
public:
    static constexpr int kLayoutVersion = 1;

    BarHost(wxFrame* frame, wxAuiManager& manager);
    ~BarHost();
    BarHost(const BarHost&) = delete;
    BarHost& operator=(const BarHost&) = delete;

    // Makes the groups and the seven bars in the order Source, Project, ToolBox, Form Designer,
    // Menu Designer, Inspection, Output, and registers them; a layout (the default or the saved
    // one) then puts them in their tabs.
    void CreateBars();
    // Takes the bars out of the registry (and the toolbox link) before their windows go.
    void UnregisterBars();

    BarPane* Pane(BarSlot bar) const { return panes_[static_cast<int>(bar)]; }
    wxWindow* Content(BarSlot bar) const;
    wxAuiNotebook* GroupBook(BarGroup group) const { return books_[static_cast<int>(group)]; }
    const BarLayout& Layout() const { return layout_; }

    bool IsShown(BarSlot bar) const { return layout_.IsShown(bar); }
    bool IsTabOfGroup(BarSlot bar) const { return layout_.IsTabOfGroup(bar); }
    void Toggle(BarSlot bar);
    void Show(BarSlot bar);
    void Hide(BarSlot bar);
    // Shows the bar in front of its group and, when asked, gives it the keyboard focus.
    void Activate(BarSlot bar, bool focus);
    void MoveToGroup(BarSlot bar, BarGroup group);

    // Every bar back in its group and place of the default layout, shown; the first bar of each
    // group in front.
    void ApplyDefaultLayout();
    void SaveLayout(Profile& profile) const;
    // The saved layout; false (and nothing changed) when there is none of this version or it
    // does not read back.
    bool RestoreLayout(const Profile& profile);

private:
    void Sync();
    void PlaceGroupsAsDefault();
    // The width the default tabs of the group take side by side.
    int TabsWidth(int group) const;
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);

    wxFrame* frame_;
    wxAuiManager& manager_;
    BarLayout layout_ = BarLayout::Default();
    std::array<wxAuiNotebook*, kBarGroupCount> books_{};
    std::array<BarPane*, kBarSlotCount> panes_{};
    bool syncing_ = false;
};

}  // namespace workbench
