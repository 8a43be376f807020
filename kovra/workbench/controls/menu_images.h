// Menu entries with images. GTK 3 hides the images of menu entries unless an entry asks to show
// its image always; wx does not ask, so every menu that gives an entry an image (the frame's menus,
// the editor's drop-downs) asks through here.
#pragma once

class wxMenuItem;

namespace controls {

// Makes the item's image show whatever the desktop's setting; nothing where the toolkit has no
// such entries.
void AlwaysShowMenuImage(wxMenuItem& item);

}  // namespace controls
