// The splash window's picture, a PNG file built into the program (written by tools/splash-art).
#pragma once

#include <span>

namespace workbench {

std::span<const unsigned char> SplashPicturePng();

}  // namespace workbench
