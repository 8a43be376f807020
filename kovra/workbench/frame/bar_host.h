// The docking bars of the main frame, kept in tab groups of our own: each group is one pane of
// the frame's wxAuiManager holding a notebook whose tabs are the group's shown bars. The host
// makes the windows follow the plain BarLayout, saves the layout with the profile (versioned:
// a layout of another version or that does not read back is dropped for the default one) and
// registers each bar with the bar registry while it exists.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "kovra/workbench/frame/bar_layout.h"
#include "kovra/workbench/frame/slide_out_state.h"

class Profile;
class wxAuiManager;
class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxAuiManagerEvent;
class wxBookCtrlEvent;
class wxChildFocusEvent;
class wxFrame;
class wxPoint;
class wxRect;
class wxShowEvent;
class wxSizeEvent;
class wxTimer;
class wxWindow;

namespace workbench {

class AutoHideStrip;
class BarPane;
class SlideOutPanel;

class BarHost {
public:
    static constexpr int kLayoutVersion = 2;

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

    // Hides the group to a strip of tabs on the side where it is docked, or docks it again.
    void AutoHide(BarGroup group);
    void Dock(BarGroup group);
    bool IsAutoHidden(BarSlot bar) const { return layout_.IsAutoHidden(bar); }
    // The auto-hidden bar slid out over the editors; nothing when none is.
    std::optional<BarSlot> SlidOut() const { return slide_.Current(); }
    // The strip of the side, made the first time a bar is auto-hidden there or it is asked for:
    // a side that never holds one needs no window.
    AutoHideStrip* Strip(DockSide side);
    SlideOutPanel* SlidePanel() const { return slidePanel_; }

    // Every bar back in its group and place of the default layout, shown; the first bar of each
    // group in front.
    void ApplyDefaultLayout();
    void SaveLayout(Profile& profile) const;
    // The saved layout; false (and nothing changed) when there is none of this version or it
    // does not read back. Panes saved floating float again once the frame is on the screen.
    bool RestoreLayout(const Profile& profile);

private:
    void Sync();
    void PlaceGroupsAsDefault();
    // The width the default tabs of the group take side by side.
    int TabsWidth(int group) const;
    // The height the group needs for its tab row and its default bars at their best height.
    int ContentHeight(int group) const;
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnTabButton(wxAuiNotebookEvent& event);
    void OnTabRightUp(wxAuiNotebookEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    void OnFrameSize(wxSizeEvent& event);
    void OnFrameShow(wxShowEvent& event);
    // Floats the panes that wait for the frame to be on the screen.
    void FloatWaitingPanes();
    void OnStripTab(BarSlot bar, bool clicked);
    // The group's context menu at a point of the window: "Auto Hide", checked when it is.
    void ShowGroupMenu(wxWindow* window, BarGroup group, const wxPoint& at);
    // Makes the slide-out window follow the slide-out state.
    void ApplySlide();
    void WatchMouse();
    // Where an auto-hidden bar of the group slides out: along its side of the docked area.
    wxRect SlideRect(BarGroup group) const;
    int GroupIndexOf(wxWindow* book) const;

    wxFrame* frame_;
    wxAuiManager& manager_;
    BarLayout layout_ = BarLayout::Default();
    std::array<wxAuiNotebook*, kBarGroupCount> books_{};
    std::array<BarPane*, kBarSlotCount> panes_{};
    std::array<AutoHideStrip*, kDockSideCount> strips_{};
    SlideOutPanel* slidePanel_ = nullptr;
    SlideOutState slide_;
    std::unique_ptr<wxTimer> mouseTimer_;
    bool syncing_ = false;
    // The panes restored floating while the frame was not shown yet, with the row and position
    // they dock at again.
    struct WaitingPane {
        wxString name;
        int row;
        int position;
    };
    std::vector<WaitingPane> waitingToFloat_;
};

}  // namespace workbench
