// The splash window's picture: the program's name and what it is for, in white on a blue gradient.
// The gradient is drawn as the picture is made; the letters are built into the program as a PNG
// file of how much of each pixel they cover (splash_text.cpp, written by tools/splash-art), so
// that no font is loaded and no picture of the whole window is read while the program starts.
#pragma once

#include <span>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

namespace workbench {

inline constexpr int kSplashWidth = 420;
inline constexpr int kSplashHeight = 220;
// The gradient's colours at the top and at the bottom.
inline const wxColour kSplashTop(32, 64, 112);
inline const wxColour kSplashBottom(12, 20, 40);

// The letters' cover, a grey PNG file where white is a pixel the letters cover whole, and the
// place of its top left corner in the picture.
struct SplashText {
    std::span<const unsigned char> png;
    wxPoint at;
};
SplashText SplashTextCover();

// The picture, the letters laid in white over the gradient; null if the cover is unreadable.
wxImage SplashPicture(const SplashText& text = SplashTextCover());

}  // namespace workbench
