// Chooses an entry of the next popup menu a window opens, from the keyboard as a person does:
// the keys go once the menu is up and holds the keyboard, from inside the menu's own loop.
// Keys sent together with the click that opens the menu can reach the window below it instead:
// on a busy desktop the window manager holds a click back until it has looked at it, while the
// keys pass at once.
#pragma once

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace verification {

class PopupMenuKeys {
public:
    // The n-th entry (1-based) of the next menu the owner opens.
    PopupMenuKeys(wxWindow& owner, int n);
    ~PopupMenuKeys();
    PopupMenuKeys(const PopupMenuKeys&) = delete;
    PopupMenuKeys& operator=(const PopupMenuKeys&) = delete;

    // Whether the menu opened; seen from outside the menu's loop, it has closed again by then.
    bool Opened() const { return opened_; }

private:
    void OnOpen(wxMenuEvent& event);

    wxWeakRef<wxWindow> owner_;
    int n_;
    bool opened_ = false;
};

}  // namespace verification
