// Lays the main window out once per change of its size. wxAUI repaints each docking manager's
// window at once on every size it is given (a round trip to the X server and a paint of all it
// holds), and one size of the frame resizes every tab group: while the frame handles its size
// it is frozen, so that what those repaints would draw is drawn once, after. Sizes that leave
// the client area no room at all (the toolkit's first allocations of a new window) are not
// laid out.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

namespace workbench {

class SizeFreeze : public wxEvtHandler {
public:
    // Pushed on the window's handlers after its wxAuiManager, so that it runs first.
    explicit SizeFreeze(wxWindow* window);

private:
    void OnSize(wxSizeEvent& event);

    wxWindow* window_;
};

// A window of the frame's layout (the frame, a notebook with its own wxAuiManager) that skips
// the immediate repaint wxAUI asks of it while it is frozen: the freeze holds the paint back
// anyway, and the toolkit would first wait on the X server for nothing.
template <class Window>
class PaintsAfterThaw : public Window {
public:
    using Window::Window;

    void Update() override {
        if (!this->IsFrozen()) Window::Update();
    }
};

}  // namespace workbench
