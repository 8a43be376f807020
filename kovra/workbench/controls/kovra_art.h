// Kovra's own pictures for the message-box icons, the program's icon and the toolbars' commands.
// GTK's icon themes on a plain desktop carry only symbolic, single-colour versions of the dialog
// icons (or none at all), so message boxes and balloons would show an empty square; these are
// drawn in code and look the same everywhere. The commands' pictures are built in
// (command_pictures.h): the icon theme is not read for them.
#pragma once

#include <span>

#include <wx/artprov.h>
#include <wx/image.h>

namespace controls {

// The program's icon, for the main window and the About box.
inline const wxArtID kArtKovraApp = "kovra-app";

// The pictures of the Standard toolbar's commands, for the toolbars and the menus.
inline constexpr char kArtNewProject[] = "kovra-new-project";
inline constexpr char kArtOpenProject[] = "kovra-open-project";
inline constexpr char kArtSaveProject[] = "kovra-save-project";
inline constexpr char kArtCut[] = "kovra-cut";
inline constexpr char kArtCopy[] = "kovra-copy";
inline constexpr char kArtPaste[] = "kovra-paste";
inline constexpr char kArtUndo[] = "kovra-undo";
inline constexpr char kArtRedo[] = "kovra-redo";
inline constexpr char kArtBuild[] = "kovra-build";
inline constexpr char kArtFindInFiles[] = "kovra-find-in-files";

// Puts Kovra's art in front of the platform's for wxART_WARNING, wxART_ERROR, wxART_QUESTION,
// wxART_INFORMATION, kArtKovraApp, the commands' pictures above and the Inspection bar's orders
// (wxART_REPORT_VIEW by category, wxART_LIST_VIEW by name). Safe to call more than once.
void InstallKovraArt();

// A picture built into the program as the bytes of a PNG file; not Ok if they are not one.
wxImage ImageFromPng(std::span<const unsigned char> png);

}  // namespace controls
