/*
 * Builds a throwaway menu from the entries and turns the picked item back into its entry's
 * command.
 */
#include "kovra/workbench/controls/command_popup.h"

#include <wx/menu.h>
#include <wx/window.h>

namespace controls {

int ChoosePopupCommand(wxWindow& owner, const std::vector<PopupEntry>& entries, const wxPoint& at,
                       const std::function<void(wxMenu&)>& prepare) {
    wxMenu menu;
    for (std::size_t i = 0; i < entries.size(); ++i)
        menu.Append(static_cast<int>(i) + 1, wxString::FromUTF8(entries[i].text), wxString::FromUTF8(entries[i].help));
    if (prepare) prepare(menu);
    const int chosen = owner.GetPopupMenuSelectionFromUser(menu, at);
    // Ids start at 1: 2 yields entries[1]. wxID_NONE is negative, and an id prepare added beyond
    // the entries gives 0 too.
    if (chosen < 1 || chosen > static_cast<int>(entries.size())) return 0;
    return entries[static_cast<std::size_t>(chosen) - 1].command;
}

}  // namespace controls
