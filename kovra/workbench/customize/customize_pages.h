// The pages of the Customize dialog; each works on the frame and the profile directly.
#pragma once

class wxWindow;

namespace workbench {

class CMainFrame;

wxWindow* MakeCommandsPage(wxWindow* parent, CMainFrame& frame);
wxWindow* MakeToolbarsPage(wxWindow* parent, CMainFrame& frame);
wxWindow* MakeToolsPage(wxWindow* parent, CMainFrame& frame);
wxWindow* MakeKeyboardPage(wxWindow* parent, CMainFrame& frame);
wxWindow* MakeOptionsPage(wxWindow* parent, CMainFrame& frame);

}  // namespace workbench
