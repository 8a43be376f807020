#include "kovra/workbench/frame/aui_toolbar_help.h"

#include <memory>

#include <wx/aui/auibar.h>
#include <wx/frame.h>

namespace workbench {

void GiveToolHelpInStatusBar(wxAuiToolBar& bar, wxFrame& frame) {
    // The button whose help is shown, or none; the bar's two handlers share it.
    auto shown = std::make_shared<const wxAuiToolBarItem*>(nullptr);
    bar.Bind(wxEVT_MOTION, [&bar, &frame, shown](wxMouseEvent& event) {
        event.Skip();
        const wxAuiToolBarItem* item = bar.FindToolByPosition(event.GetX(), event.GetY());
        if (item == *shown) return;
        *shown = item;
        frame.DoGiveHelp(item ? item->GetLongHelp() : wxString(), item != nullptr);
    });
    bar.Bind(wxEVT_LEAVE_WINDOW, [&frame, shown](wxMouseEvent& event) {
        event.Skip();
        if (!*shown) return;
        *shown = nullptr;
        frame.DoGiveHelp(wxString(), false);
    });
    // A button whose command opens a dialog loses the pointer to it while the bar is disabled,
    // so the bar never hears it leave: the help goes as the button runs its command, and comes
    // back with the next move over a button.
    bar.Bind(wxEVT_MENU, [&frame, shown](wxCommandEvent& event) {
        event.Skip();
        if (!*shown) return;
        *shown = nullptr;
        frame.DoGiveHelp(wxString(), false);
    });
}

}  // namespace workbench
