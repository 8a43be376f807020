#include "kovra/workbench/app/splash_picture.h"

#include "kovra/workbench/controls/kovra_art.h"

namespace workbench {
namespace {

unsigned char Between(unsigned char top, unsigned char bottom, int row) {
    // The colour at the middle of the row, as a linear gradient from the top edge to the bottom one.
    const double t = (row + 0.5) / kSplashHeight;
    return static_cast<unsigned char>(top + (bottom - top) * t + 0.5);
}

}  // namespace

wxImage SplashPicture(const SplashText& text) {
    const wxImage cover = controls::ImageFromPng(text.png);
    if (!cover.IsOk()) return {};
    wxImage picture(kSplashWidth, kSplashHeight, false);
    unsigned char* pixel = picture.GetData();
    for (int y = 0; y < kSplashHeight; ++y) {
        const unsigned char r = Between(kSplashTop.Red(), kSplashBottom.Red(), y);
        const unsigned char g = Between(kSplashTop.Green(), kSplashBottom.Green(), y);
        const unsigned char b = Between(kSplashTop.Blue(), kSplashBottom.Blue(), y);
        for (int x = 0; x < kSplashWidth; ++x) {
            *pixel++ = r;
            *pixel++ = g;
            *pixel++ = b;
        }
    }
    // White over the gradient, as much as the letters cover each pixel.
    const wxRect box = wxRect(text.at, cover.GetSize()).Intersect(wxRect(0, 0, kSplashWidth, kSplashHeight));
    const unsigned char* covered = cover.GetData();
    const int coverWidth = cover.GetWidth();
    unsigned char* const data = picture.GetData();
    for (int y = box.y; y < box.GetBottom() + 1; ++y)
        for (int x = box.x; x < box.GetRight() + 1; ++x) {
            const int a = covered[((y - text.at.y) * coverWidth + (x - text.at.x)) * 3];
            if (a == 0) continue;
            unsigned char* p = data + (y * kSplashWidth + x) * 3;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>((p[c] * (255 - a) + 255 * a + 127) / 255);
        }
    return picture;
}

}  // namespace workbench
