// A popup menu of commands. wx takes only item ids below 32767 and the commands keep their
// larger numbers, so the items are numbered by their places and the choice is given back as
// the command.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

namespace controls {

struct PopupEntry {
    int command;
    std::string text;  // UTF-8; shown as it stands (a tab in it would be taken for a key)
};

// Shows the menu at the point of owner (client coordinates) and waits for the choice; the
// chosen entry's command, or 0 when the menu was closed without one.
int ChoosePopupCommand(wxWindow& owner, const std::vector<PopupEntry>& entries, const wxPoint& at);

}  // namespace controls
