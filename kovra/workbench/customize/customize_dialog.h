// The Customize dialog over the main frame: the commands by menu (put one on a toolbar), the
// toolbars (show, hide, new, rename, delete, the Standard toolbar's buttons), the user-defined
// tools, the keys of the commands, and the toolbars' options. Every change takes effect at once
// and goes into the profile; Close ends the dialog.
#pragma once

#include <wx/dialog.h>

namespace workbench {

class CMainFrame;

enum class CustomizePage { Commands, Toolbars, Tools, Keyboard, Options };

class CCustomizeDialog : public wxDialog {
public:
    CCustomizeDialog(CMainFrame& frame, CustomizePage page);
};

// Runs the dialog modally over the frame.
void RunCustomizeDialog(CMainFrame& frame, CustomizePage page = CustomizePage::Commands);

}  // namespace workbench
