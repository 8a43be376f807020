// Draws the splash window's picture, the program's name and what it is for on a blue gradient,
// and writes it as PNG bytes into a source file of the program: the splash shows it at once,
// where drawing the text would load two fonts the program uses nowhere else.
//   draw-splash-art <source to write> [PNG file to write, to look at it]
#include <cstdio>
#include <fstream>
#include <string>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/init.h>

#include "tools/command-art/png_source.h"

namespace {

wxImage DrawSplash() {
    wxBitmap picture(420, 220);
    {
        wxMemoryDC dc(picture);
        dc.GradientFillLinear(wxRect(0, 0, 420, 220), wxColour(32, 64, 112), wxColour(12, 20, 40), wxSOUTH);
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(36).Bold()));
        dc.DrawText("Kovra", 30, 50);
        dc.SetFont(wxFont(wxFontInfo(11)));
        dc.DrawText("Palm OS application development", 34, 120);
    }
    return picture.ConvertToImage();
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
    wxImage image = DrawSplash();
    // Rows left unfiltered and packed hard read back in a third of the time of the default
    // filters, and make a smaller file: the gradient's rows repeat their bytes.
    constexpr int kNoFilter = 0x08;  // libpng's PNG_FILTER_NONE
    image.SetOption(wxIMAGE_OPTION_PNG_FILTER, kNoFilter);
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 9);
    const std::string array = artsource::PngArray("kSplash", image);
    if (array.empty()) return 1;
    std::ofstream(argv[1])
        << "// The splash window's picture, as a PNG file. Written by tools/splash-art/draw_splash_art.cpp\n"
           "// (see its CMakeLists.txt): change the drawing there and write this file again.\n"
           "#include \"kovra/workbench/app/splash_picture.h\"\n\n"
           "namespace workbench {\nnamespace {\n\n"
        << array
        << "\n}  // namespace\n\nstd::span<const unsigned char> SplashPicturePng() { return kSplash; }\n\n}  // namespace workbench\n";
    if (argc > 2) image.SaveFile(argv[2], wxBITMAP_TYPE_PNG);
    return 0;
}
