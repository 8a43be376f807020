// A popup menu of commands. wx takes only item ids below 32767 and the commands keep their
// larger numbers, so the items are numbered by their places and the choice is given back as
// the command.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxMenu;
class wxWindow;

namespace controls {

struct PopupEntry {
    int command;
    std::string text;  // UTF-8; shown as it stands (a tab in it would be taken for a key)
    std::string help;  // what the entry does, for the status bar while it is highlighted
};

// Shows the menu at the point of owner (client coordinates) and waits for the choice; the
// chosen entry's command, or 0 when the menu was closed without one. prepare, when given, sees
// the menu before it shows (to have its entries' help shown).
int ChoosePopupCommand(wxWindow& owner, const std::vector<PopupEntry>& entries, const wxPoint& at,
                       const std::function<void(wxMenu&)>& prepare = {});

}  // namespace controls
