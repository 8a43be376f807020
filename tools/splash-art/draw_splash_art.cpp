// Draws the letters of the splash window's picture, the program's name and what it is for, and
// writes how much of each pixel they cover, a grey PNG file of the box around them, into a source
// file of the program: the splash shows them at once, where drawing the text would load two fonts
// the program uses nowhere else. The program draws the gradient under them (splash_picture.h).
//   draw-splash-art <source to write> [PNG file of the whole picture, to look at it]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/init.h>

#include "kovra/workbench/app/splash_picture.h"
#include "tools/command-art/png_source.h"

namespace {

using namespace workbench;

// The letters in white on black: each pixel's red is how much of it they cover.
wxImage DrawLetters() {
    wxBitmap picture(kSplashWidth, kSplashHeight, 24);  // no alpha: the red is the cover itself
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(36).Bold()));
        dc.DrawText("Kovra", 30, 50);
        dc.SetFont(wxFont(wxFontInfo(11)));
        dc.DrawText("Palm OS application development", 34, 120);
    }
    return picture.ConvertToImage();
}

// The smallest box that holds every covered pixel; empty when none is.
wxRect Covered(const wxImage& letters) {
    int left = letters.GetWidth(), top = letters.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < letters.GetHeight(); ++y)
        for (int x = 0; x < letters.GetWidth(); ++x)
            if (letters.GetRed(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw-splash-art <source to write> [PNG file]\n");
        return 2;
    }
    wxApp::SetInstance(new wxApp);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) return 1;
    wxImage::AddHandler(new wxPNGHandler);
    const wxImage letters = DrawLetters();
    const wxRect box = Covered(letters);
    if (box.IsEmpty()) return 1;
    wxImage cover = letters.GetSubImage(box);
    cover.SetOption(wxIMAGE_OPTION_PNG_FORMAT, wxPNG_TYPE_GREY_RED);
    const std::vector<unsigned char> png = artsource::PngBytes(cover);
    if (png.empty()) return 1;
    const std::string array = artsource::ByteArray("kCover", png);
    std::ofstream(argv[1])
        << "// How much the splash window's letters cover each pixel of the box around them, as a grey PNG\n"
           "// file. Written by tools/splash-art/draw_splash_art.cpp (see its CMakeLists.txt): change the\n"
           "// drawing there and write this file again.\n"
           "#include \"kovra/workbench/app/splash_picture.h\"\n\n"
           "namespace workbench {\nnamespace {\n\n"
        << array << "\n}  // namespace\n\nSplashText SplashTextCover() { return {kCover, wxPoint(" << box.x << ", " << box.y
        << ")}; }\n\n}  // namespace workbench\n";
    if (argc > 2) SplashPicture({png, box.GetTopLeft()}).SaveFile(argv[2], wxBITMAP_TYPE_PNG);
    return 0;
}
