// The program's native renderer: GTK's, except for a tree's expander (the arrow before an item
// with children, in the Project tree and the inspector's categories), which the program draws
// itself in the theme's shape and colours. GTK renders that arrow as an icon of the desktop's
// icon theme, an SVG, which loads the whole theme in the window's first draw.
#pragma once

namespace controls {

// Makes the program's renderer the one every window draws with; the first call does it, later
// ones nothing.
void UseKovraRenderer();

}  // namespace controls
