// The frame's wxAUI manager: a floating toolbar's small window never takes the keys. A click on
// one of its buttons leaves the main window active, so the command acts on the editor or the
// field that had the keys and what is typed next goes on there.
#pragma once

#include <wx/aui/framemanager.h>

namespace workbench {

class FrameAuiManager : public wxAuiManager {
public:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
};

}  // namespace workbench
