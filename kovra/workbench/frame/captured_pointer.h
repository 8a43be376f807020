// The pointer's real place in the moves a window is sent while it holds the mouse. The main
// frame holds it while wxAUI drags a pane by its gripper, and GTK reports the first move after
// the frame took the mouse from a floating toolbar's window (pressed on its gripper) in that
// window's coordinates: wxAUI takes them for the frame's and docks the toolbar wherever they
// fall (at the left side, turned upright, after a first move to the left), wherever the pointer
// really is.
#pragma once

#include <wx/event.h>

class wxWindow;

namespace workbench {

class CapturedPointer : public wxEvtHandler {
public:
    // Pushed on the window's handlers after its wxAuiManager, so that it runs first.
    explicit CapturedPointer(wxWindow& window);

private:
    void OnMotion(wxMouseEvent& event);

    wxWindow& window_;
};

}  // namespace workbench
