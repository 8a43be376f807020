#include "kovra/workbench/frame/size_freeze.h"

#include <wx/window.h>
#include <wx/wupdlock.h>

namespace workbench {

SizeFreeze::SizeFreeze(wxWindow* window) : window_(window) { Bind(wxEVT_SIZE, &SizeFreeze::OnSize, this); }

void SizeFreeze::OnSize(wxSizeEvent& event) {
    wxEvtHandler* rest = GetNextHandler();
    if (!rest || window_->IsFrozen()) {
        event.Skip();
        return;
    }
    const wxWindowUpdateLocker frozen(window_);
    rest->ProcessEvent(event);
}

}  // namespace workbench
