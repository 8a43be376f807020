/*
 * Keeps the docked toolbars in step with a list, matched by position: bar i carries toolbar i.
 * Sync drops surplus bars from the end, then refills the bars that stay and makes those still
 * wanting, so removing a toolbar from the middle of the list moves the later ones down a bar.
 * Dropped bars wait in retired_ until an idle event of the main loop destroys them.
 */
#include "kovra/workbench/frame/user_toolbar_host.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/evtloop.h>

#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/frame_toolbar.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/toolbar_pane_fit.h"
#include "kovra/workbench/frame/user_toolbars.h"

namespace workbench {
namespace {

// The first bar is "usertoolbar1". wxAUI matches a saved layout to its panes by name, so a changed
// pattern would lose the saved places.
wxString PaneName(std::size_t index) { return wxString::Format("usertoolbar%zu", index + 1); }

}  // namespace

UserToolbarHost::UserToolbarHost(CMainFrame& frame, wxAuiManager& manager) : frame_(frame), manager_(manager) {
    // The frame calls back into this object until the destructor unbinds it, so the frame has to
    // outlive the host.
    frame_.Bind(wxEVT_IDLE, &UserToolbarHost::OnIdle, this);
}

UserToolbarHost::~UserToolbarHost() { frame_.Unbind(wxEVT_IDLE, &UserToolbarHost::OnIdle, this); }

void UserToolbarHost::OnIdle(wxIdleEvent& event) {
    // Skipping lets the other idle handlers have the event too.
    event.Skip();
    if (retired_.empty()) return;
    // Inside a dialog's or a menu's loop the removed bar's handler may still be under way.
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || !loop->IsMain()) return;
    for (wxAuiToolBar* bar : retired_) bar->Destroy();
    retired_.clear();
}

void UserToolbarHost::Sync(const UserToolbarList& list) {
    while (bars_.size() > list.Size()) {
        wxAuiToolBar* gone = bars_.back();
        bars_.pop_back();
        // Detaching makes the manager forget the bar but leaves the window alive, so the bar is
        // hidden as well until it can be destroyed.
        manager_.DetachPane(gone);
        gone->Hide();
        retired_.push_back(gone);
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const wxString caption = wxString::FromUTF8(list.At(i).name);
        // Each earlier pass has left a bar at its index, so i is at most the number of bars, and
        // equality means this one has yet to be made.
        if (i == bars_.size()) {
            wxAuiToolBar* bar = NewFrameToolbar(frame_, PaneName(i), wxAUI_TB_TEXT | wxAUI_TB_HORZ_TEXT);
            bars_.push_back(bar);
            Fill(*bar, list.At(i).commands);
            manager_.AddPane(bar, wxAuiPaneInfo().Name(PaneName(i)).Caption(caption).ToolbarPane().Top().Row(2));
        } else {
            Fill(*bars_[i], list.At(i).commands);
            manager_.GetPane(bars_[i]).Caption(caption);
        }
        // The pane, or its floating window, takes the bar's new size.
        FitToolbarPane(manager_, *bars_[i]);
    }
    // One update at the end lays out all the changes together; FitToolbarPane leaves it to its
    // caller.
    manager_.Update();
}

void UserToolbarHost::Fill(wxAuiToolBar& bar, const std::vector<int>& commands) {
    bar.ClearTools();
    const auto catalog = CommandCatalog(frame_);
    const int side = ToolbarImageSide();
    const bool tips = ToolbarTipsShown();
    for (int command : commands) {
        const wxString label = wxString::FromUTF8(CommandName(catalog, command));
        const char* art = CommandArt(command);
        // A command with an image shows it alone; one without shows its name.
        const wxBitmap image = art ? CommandImage(art, side) : wxBitmap();
        bar.AddTool(frame_.WxIdOf(command), art ? wxString() : label, image, wxBitmap(), wxITEM_NORMAL,
                    tips ? label : wxString(), CommandDescription(command), nullptr);
    }
    if (commands.empty()) bar.AddLabel(wxID_ANY, "(empty)");
    // The bar is measured here, after its last tool is added; Sync then sizes the pane from that
    // measure, so Fill has to come before FitToolbarPane.
    bar.Realize();
}

bool UserToolbarHost::IsShown(std::size_t index) const {
    return index < bars_.size() && manager_.GetPane(bars_[index]).IsShown();
}

void UserToolbarHost::Show(std::size_t index, bool show) {
    if (index >= bars_.size()) return;
    manager_.GetPane(bars_[index]).Show(show);
    manager_.Update();
}

}  // namespace workbench
