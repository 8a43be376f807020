// The program draws a tree's expander itself, in the theme's shape, place and colours: for each
// state a tree shows (collapsed or expanded, under the mouse or not, selected or not) its arrow
// is GTK's own arrow, pixel for pixel, and points the way the state says, in the light theme and
// after a switch to the dark one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/renderer.h>

#include "kovra/workbench/controls/kovra_renderer.h"
#include "tests/gui_support/gui_test.h"

namespace {

constexpr int kSide = 24;
constexpr int kGrey = 128;  // the background, away from both themes' arrows

wxImage Drawn(wxRendererNative& renderer, wxWindow& window, int flags, const wxRect& rect) {
    wxBitmap bitmap(kSide, kSide, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(kGrey, kGrey, kGrey)));
        dc.Clear();
        renderer.DrawTreeItemButton(&window, dc, rect, flags);
    }
    return bitmap.ConvertToImage();
}

int Level(const wxImage& image, int x, int y) { return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y); }

// The arrow's ink in the upper against the lower half, and in the left against the right half.
struct Ink {
    long top = 0, bottom = 0, left = 0, right = 0;
};

Ink InkOf(const wxImage& image) {
    Ink ink;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int shown = std::abs(Level(image, x, y) - 3 * kGrey);
            (y < kSide / 2 ? ink.top : ink.bottom) += shown;
            (x < kSide / 2 ? ink.left : ink.right) += shown;
        }
    return ink;
}

TEST(KovraRenderer, TreeExpanderIsTheThemesArrowInEveryState) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Expanders");
    wxRendererNative& gtk = wxRendererNative::GetDefault();
    controls::UseKovraRenderer();
    controls::UseKovraRenderer();  // a second call changes nothing
    wxRendererNative& ours = wxRendererNative::Get();
    ASSERT_NE(&ours, &gtk);

    const struct {
        int flags;
        const char* name;
    } states[] = {
        {0, "collapsed"},
        {wxCONTROL_EXPANDED, "expanded"},
        {wxCONTROL_CURRENT, "collapsed under the mouse"},
        {wxCONTROL_EXPANDED | wxCONTROL_CURRENT, "expanded under the mouse"},
        {wxCONTROL_SELECTED, "collapsed selected"},
        {wxCONTROL_EXPANDED | wxCONTROL_SELECTED, "expanded selected"},
    };
    // The light theme first, then its dark variant switched to while the program runs.
    for (const bool dark : {false, true}) {
        std::optional<guitest::DarkTheme> darkened;
        if (dark) darkened.emplace();
        for (const wxRect rect : {wxRect(2, 3, 18, 18), wxRect(0, 0, 11, 11)}) {
            for (const auto& state : states) {
                SCOPED_TRACE(std::string(state.name) + " in a box of " + std::to_string(rect.width) +
                             (dark ? ", dark" : ""));
                const wxImage theirs = Drawn(gtk, *frame, state.flags, rect);
                const wxImage mine = Drawn(ours, *frame, state.flags, rect);
                int differing = 0, worst = 0;
                for (int y = 0; y < kSide; ++y)
                    for (int x = 0; x < kSide; ++x) {
                        const int step = std::abs(Level(theirs, x, y) - Level(mine, x, y));
                        differing += step > 0;
                        worst = std::max(worst, step);
                    }
                EXPECT_EQ(differing, 0) << "differing by up to " << worst;
                const Ink ink = InkOf(mine);
                EXPECT_GT(ink.top + ink.bottom, 0);
                if (state.flags & wxCONTROL_EXPANDED) {
                    EXPECT_GT(ink.top, ink.bottom) << "an expanded item's arrow points down";
                } else {
                    EXPECT_GT(ink.left, ink.right) << "a collapsed item's arrow points right";
                }
            }
        }
    }
    frame->Destroy();
}

}  // namespace
