#include "kovra/workbench/frame/frame_toolbar.h"

#include <wx/aui/auibar.h>

#include "kovra/workbench/controls/flat_toolbar_art.h"
#include "kovra/workbench/frame/aui_toolbar_help.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

// The menu takes the pointer away without the bar hearing it leave: the button under the right
// click would stay lit while the menu, and a dialog chosen in it, are up. The bar's own handling
// of a leave lets go of it; the next move over the bar lights a button again.
void ForgetHover(wxAuiToolBar& bar) {
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(&bar);
    bar.GetEventHandler()->ProcessEvent(leave);
}

}  // namespace

wxAuiToolBar* NewFrameToolbar(CMainFrame& frame, const wxString& name, long style) {
    auto* bar = new wxAuiToolBar(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER | style);
    bar->SetName(name);
    controls::UseFlatLook(*bar);
    if (auto* art = dynamic_cast<controls::FlatToolBarArt*>(bar->GetArtProvider()))
        art->SetCustomizeEntry(frame.WxIdOf(cmd::kCustomize), "&Customize...");
    // A right click on a button, and one anywhere else on the bar, show the toolbars' menu.
    const auto showMenu = [&frame, bar] {
        ForgetHover(*bar);
        ShowToolbarMenu(frame);
    };
    bar->Bind(wxEVT_CONTEXT_MENU, [showMenu](wxContextMenuEvent&) { showMenu(); });
    bar->Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, [showMenu](wxAuiToolBarEvent&) { showMenu(); });
    GiveToolHelpInStatusBar(*bar, frame);
    return bar;
}

}  // namespace workbench
