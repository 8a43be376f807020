// Menu entries with images. GTK 3 hides the images of menu entries unless an entry asks to show
// its image always; wx does not ask, so the frame does for the entries it gives an image.
#pragma once

class wxMenuItem;

namespace workbench {

// Makes the item's image show whatever the desktop's setting; nothing where the toolkit has no
// such entries.
void AlwaysShowMenuImage(wxMenuItem& item);

}  // namespace workbench
