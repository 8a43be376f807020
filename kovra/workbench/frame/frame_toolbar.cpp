#include "kovra/workbench/frame/frame_toolbar.h"

#include <wx/aui/auibar.h>

#include "kovra/workbench/controls/flat_toolbar_art.h"
#include "kovra/workbench/frame/aui_toolbar_help.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

wxAuiToolBar* NewFrameToolbar(CMainFrame& frame, const wxString& name, long style) {
    auto* bar = new wxAuiToolBar(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER | style);
    bar->SetName(name);
    controls::UseFlatLook(*bar);
    // A right click on a button, and one anywhere else on the bar, show the toolbars' menu.
    bar->Bind(wxEVT_CONTEXT_MENU, [&frame](wxContextMenuEvent&) { ShowToolbarMenu(frame); });
    bar->Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, [&frame](wxAuiToolBarEvent&) { ShowToolbarMenu(frame); });
    GiveToolHelpInStatusBar(*bar, frame);
    return bar;
}

}  // namespace workbench
