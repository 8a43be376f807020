// The status bar's message pane: what the highlighted menu item or toolbar button does, a
// message of the program, or the idle text when nothing is said.
#pragma once

#include <wx/statusbr.h>

#include "kovra/workbench/controls/class_look.h"

namespace workbench {

inline constexpr const char* kIdleMessage = "Ready";

// The frame's status bar. Its message pane never stands empty: a text taken back (a row's
// description withdrawn when the inspector's selection goes, a message cleared) leaves the
// idle text, as when the program has just started.
class FrameStatusBar : public controls::ClassLook<wxStatusBar> {
public:
    FrameStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

protected:
    void DoUpdateStatusText(int number) override;
};

}  // namespace workbench
