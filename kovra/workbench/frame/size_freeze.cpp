#include "kovra/workbench/frame/size_freeze.h"

#include <wx/window.h>
#include <wx/wupdlock.h>

namespace workbench {

SizeFreeze::SizeFreeze(wxWindow* window) : window_(window) { Bind(wxEVT_SIZE, &SizeFreeze::OnSize, this); }

void SizeFreeze::OnSize(wxSizeEvent& event) {
    // A new window is allocated its toolbars' and menu's bare needs before the window manager
    // gives it its size, leaving its client area a pixel thick: a layout there is never seen and
    // the real size follows, so the frame's bars and groups are not laid out for it.
    const wxSize client = window_->GetClientSize();
    if (client.x <= 1 || client.y <= 1) return;
    wxEvtHandler* rest = GetNextHandler();
    if (!rest || window_->IsFrozen()) {
        event.Skip();
        return;
    }
    const wxWindowUpdateLocker frozen(window_);
    rest->ProcessEvent(event);
}

}  // namespace workbench
