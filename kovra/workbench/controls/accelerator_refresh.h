// The toolkit learns of keys given to menu entries only once the program is idle: a key pressed
// before then finds the keys the window had. Entries made while a key is being handled (the first
// key the window sees makes the menus' entries) need their keys at once.
#pragma once

class wxTopLevelWindow;

namespace controls {

// Makes the window's keys those of its menus' entries now; nothing where the toolkit has no such
// call.
void RefreshAccelerators(wxTopLevelWindow& window);

}  // namespace controls
