#include "kovra/workbench/frame/captured_pointer.h"

#include <wx/utils.h>
#include <wx/window.h>

namespace workbench {

CapturedPointer::CapturedPointer(wxWindow& window) : window_(window) {
    Bind(wxEVT_MOTION, &CapturedPointer::OnMotion, this);
}

void CapturedPointer::OnMotion(wxMouseEvent& event) {
    event.Skip();
    // Only while the window holds the mouse: the pointer is asked of the X server each time.
    if (!window_.HasCapture()) return;
    const wxPoint at = window_.ScreenToClient(wxGetMousePosition());
    event.SetPosition(at);
}

}  // namespace workbench
