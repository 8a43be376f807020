#include "kovra/workbench/frame/frame_aui_manager.h"

#include <wx/aui/floatpane.h>

#include "kovra/workbench/controls/toolkit_calls.h"

namespace workbench {

wxAuiFloatingFrame* FrameAuiManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
    wxAuiFloatingFrame* frame = wxAuiManager::CreateFloatingFrame(parent, pane);
    if (pane.IsToolbar()) {
        // The window manager is told the window takes no keys; dragging it still works.
        using SetAcceptFocus = void (*)(void*, int);
        static const auto setAcceptFocus = controls::FindToolkitCall<SetAcceptFocus>("gtk_window_set_accept_focus");
        if (setAcceptFocus && frame->GetHandle()) setAcceptFocus(frame->GetHandle(), 0);
    }
    return frame;
}

}  // namespace workbench
