#include "kovra/workbench/frame/message_pane.h"

#include <wx/menu.h>

#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

FrameStatusBar::FrameStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : ClassLook(parent, id, style, name) {}

void FrameStatusBar::DoUpdateStatusText(int number) {
    // Setting the idle text comes back here with a text that is not empty.
    if (number == 0 && GetStatusText(0).empty()) {
        SetStatusText(kIdleMessage, 0);
        return;
    }
    ClassLook::DoUpdateStatusText(number);
}

void CMainFrame::DoGiveHelp(const wxString& help, bool show) {
    wxStatusBar* status = GetStatusBar();
    if (!status) return;
    if (show) {
        // Whatever the pane said before (a row's description, a message) is not brought back
        // afterwards: it no longer belongs to what the developer is doing.
        status->SetStatusText(help, 0);
        flyBy_ = status->GetStatusText(0);
        return;
    }
    // A text that a command wrote while its menu was closing stays.
    if (status->GetStatusText(0) == flyBy_) status->SetStatusText(wxString(), 0);
    flyBy_.clear();
}

void CMainFrame::ShowHighlightedHelp(wxMenuEvent& event) {
    // A popup menu's items are not in the menu bar: the item is looked for in the menu that
    // reports it. The toolkit reports an item left (without a new one) with no id.
    const wxMenuItem* item = nullptr;
    const int id = event.GetMenuId();
    if (id != wxID_ANY && id != wxID_SEPARATOR && id != wxID_NONE) {
        wxMenu* menu = event.GetMenu() ? event.GetMenu() : wxDynamicCast(event.GetEventObject(), wxMenu);
        if (menu)
            item = menu->FindItem(id);
        else if (GetMenuBar())
            item = GetMenuBar()->FindItem(id);
    }
    DoGiveHelp(item ? item->GetHelp() : wxString(), true);
}

void CMainFrame::GiveHelpOfMenu(wxMenu& menu) {
    // The menu hears of its events before the window that shows it: the highlight is taken here,
    // once, wherever that window is; the opening and the closing go on to that window too.
    menu.Bind(wxEVT_MENU_HIGHLIGHT, &CMainFrame::ShowHighlightedHelp, this);
    menu.Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        event.Skip();
        DoGiveHelp(wxString(), true);
    });
    menu.Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
        event.Skip();
        DoGiveHelp(wxString(), false);
    });
}

void CMainFrame::InstallFlyByHelp() {
    Bind(wxEVT_MENU_HIGHLIGHT, &CMainFrame::ShowHighlightedHelp, this);
    // A menu opened with the mouse highlights nothing yet: what the pane said is already gone.
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        event.Skip();
        DoGiveHelp(wxString(), true);
    });
}

}  // namespace workbench
