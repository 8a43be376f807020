// A control that goes grey while it has the keys keeps them, and the toolkit takes no keys to it:
// typing, Tab and Escape go nowhere. The button a dialog's action was started from goes grey that
// way when the action leaves nothing for it to do (the last row deleted or closed).
#pragma once

class wxWindow;

namespace controls {

// After an action: when the window that had the keys as it started is grey now, the keys go to
// `to` (the dialog's list).
void PassKeysFromGrey(const wxWindow* hadKeys, wxWindow& to);

}  // namespace controls
