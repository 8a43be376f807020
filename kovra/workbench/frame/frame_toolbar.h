// A toolbar of the frame's layout (the Standard toolbar, the developer's own): a wxAuiToolBar
// with Kovra's flat look, the toolbars' menu on a right click anywhere on it, and the fly-by help
// of its buttons in the status bar.
#pragma once

class wxAuiToolBar;
class wxString;

namespace workbench {

class CMainFrame;

// A new toolbar, a child of the frame, named as its pane will be; style adds to the gripper
// every frame toolbar is dragged by.
wxAuiToolBar* NewFrameToolbar(CMainFrame& frame, const wxString& name, long style = 0);

}  // namespace workbench
