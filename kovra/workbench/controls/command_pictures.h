// Kovra's own pictures of the toolbars' commands, PNG files built into the program (written by
// tools/command-art), so that toolbars and menus show them without an icon theme: looking one up
// reads the theme's index of several hundred folders, then a file for each picture.
#pragma once

#include <cstddef>
#include <span>

namespace controls {

// The sizes each picture is drawn at: the toolbars' small and large images (menus show the small).
inline constexpr int kCommandPictureSides[] = {16, 24};

struct CommandPicture {
    const char* art;  // the art id it answers (kovra_art.h)
    int side;
    const unsigned char* png;
    std::size_t size;
};

std::span<const CommandPicture> CommandPictures();

}  // namespace controls
