// A wxAuiToolBar shows its buttons' tips but, unlike the frame's wxToolBar, never tells the frame
// which button the pointer rests on, so the status bar would not say what the button does.
#pragma once

class wxAuiToolBar;
class wxFrame;

namespace workbench {

// While the pointer rests on one of the bar's buttons, the frame's status bar says the button's
// long help; once it leaves the buttons, or the button runs its command, the frame takes the help
// back.
void GiveToolHelpInStatusBar(wxAuiToolBar& bar, wxFrame& frame);

}  // namespace workbench
