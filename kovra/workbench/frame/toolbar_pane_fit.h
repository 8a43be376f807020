// The panes of the frame's toolbars (the Standard toolbar, the developer's own) sized by their
// bars: after any change of a bar's buttons or image size, and after a saved layout is read, a
// docked pane asks for the bar's whole row or column and a floating one's window takes the bar's
// size, larger or smaller.
#pragma once

class wxAuiManager;
class wxAuiToolBar;

namespace workbench {

// Sizes the bar's pane by the bar as it is now realized; the caller updates the manager.
void FitToolbarPane(wxAuiManager& manager, wxAuiToolBar& bar);

// The same for every toolbar pane of the manager whose window is a wxAuiToolBar.
void FitToolbarPanes(wxAuiManager& manager);

}  // namespace workbench
