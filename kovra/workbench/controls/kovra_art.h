// Kovra's own pictures for the message-box icons and the program's icon. GTK's icon themes on a
// plain desktop carry only symbolic, single-colour versions of the dialog icons (or none at
// all), so message boxes and balloons would show an empty square; these are drawn in code and
// look the same everywhere.
#pragma once

#include <wx/artprov.h>

namespace controls {

// The program's icon, for the main window and the About box.
inline const wxArtID kArtKovraApp = "kovra-app";

// Puts Kovra's art in front of the platform's for wxART_WARNING, wxART_ERROR, wxART_QUESTION,
// wxART_INFORMATION and kArtKovraApp. Safe to call more than once.
void InstallKovraArt();

}  // namespace controls
