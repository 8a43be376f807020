// Kovra's own pictures of the toolbars' commands: every command's art is served by Kovra's art
// provider at any size asked (drawn at 16 and 24 pixels, others made from the nearest), each
// picture shows something and no two commands share one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "kovra/workbench/controls/command_pictures.h"
#include "kovra/workbench/controls/kovra_art.h"

namespace {

using namespace controls;

const std::vector<const char*> kArts{kArtNewProject, kArtOpenProject, kArtSaveProject, kArtCut,
                                     kArtCopy,       kArtPaste,       kArtUndo,        kArtRedo,
                                     kArtBuild,      kArtFindInFiles, wxART_REPORT_VIEW, wxART_LIST_VIEW};

// The share of the picture's pixels that are not transparent.
double Covered(const wxImage& image) {
    if (!image.HasAlpha()) return 1;
    const int pixels = image.GetWidth() * image.GetHeight();
    int covered = 0;
    for (int i = 0; i < pixels; ++i) covered += image.GetAlpha()[i] > 0;
    return static_cast<double>(covered) / pixels;
}

std::string Pixels(const wxImage& image) {
    std::string bytes(reinterpret_cast<const char*>(image.GetData()), image.GetWidth() * image.GetHeight() * 3);
    if (image.HasAlpha()) bytes.append(reinterpret_cast<const char*>(image.GetAlpha()), image.GetWidth() * image.GetHeight());
    return bytes;
}

TEST(KovraArt, EveryBuiltInPictureIsAPngOfItsSize) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    std::set<std::pair<std::string, int>> drawn;
    for (const CommandPicture& picture : CommandPictures()) {
        SCOPED_TRACE(std::string(picture.art) + " " + std::to_string(picture.side));
        wxMemoryInputStream png(picture.png, picture.size);
        const wxImage image(png, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(picture.side, picture.side));
        drawn.insert({picture.art, picture.side});
    }
    for (const char* art : kArts)
        for (int side : kCommandPictureSides) EXPECT_TRUE(drawn.count({art, side})) << art << " " << side;
}

TEST(KovraArt, ServesEachCommandsPictureAtEverySizeAsked) {
    InstallKovraArt();
    std::set<std::string> seen;
    for (const char* art : kArts) {
        for (int side : {16, 24, 20, 32}) {
            SCOPED_TRACE(std::string(art) + " " + std::to_string(side));
            const wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(side, side));
            ASSERT_TRUE(bitmap.IsOk());
            EXPECT_EQ(bitmap.GetSize(), wxSize(side, side));
            const wxImage image = bitmap.ConvertToImage();
            // Something shown, not an empty square.
            EXPECT_GT(Covered(image), 0.15);
            if (side == 16) {
                EXPECT_TRUE(seen.insert(Pixels(image)).second) << "the same picture as another command's";
            }
        }
    }
    // A menu asks without a size: the small picture.
    EXPECT_EQ(wxArtProvider::GetBitmap(kArtCut, wxART_MENU).GetSize(), wxSize(16, 16));
}

}  // namespace
