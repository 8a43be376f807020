// The tab art that measures a tab row's height once: in a real window it answers as the generic
// art does for each font, required image size and set of tab images, and a changed measuring
// font is measured anew, in the art and in its copies.
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "kovra/workbench/frame/measured_tab_art.h"
#include "kovra/workbench/frame/pin_button.h"
#include "tests/gui_support/gui_test.h"

using workbench::BarTabArt;
using workbench::MeasuredTabArt;

namespace {

wxBitmap Image(int side) { return wxBitmap(side, side); }

class MeasuredTabArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "tabs", wxPoint(50, 50), wxSize(300, 120));
        page = new wxPanel(frame);
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
    }
    void TearDown() override {
        frame->Destroy();
        guitest::Pump();
    }
    wxAuiNotebookPageArray Pages(const std::vector<wxBitmap>& images) const {
        wxAuiNotebookPageArray pages;
        for (const wxBitmap& image : images) {
            wxAuiNotebookPage tab;
            tab.window = page;
            tab.caption = "Tab";
            tab.bitmap = image;
            pages.Add(tab);
        }
        return pages;
    }

    wxFrame* frame = nullptr;
    wxPanel* page = nullptr;
};

TEST_F(MeasuredTabArtTest, AnswersAsTheGenericArtForEachSetOfTabs) {
    const struct {
        const char* what;
        std::vector<wxBitmap> images;
        wxSize required;
    } cases[] = {
        {"no tab", {}, wxDefaultSize},
        {"tabs without images", {wxNullBitmap, wxNullBitmap}, wxDefaultSize},
        {"a small image", {wxNullBitmap, Image(16)}, wxDefaultSize},
        {"a tall image", {Image(16), Image(40)}, wxDefaultSize},
        {"a required image size", {wxNullBitmap}, wxSize(30, 30)},
        {"tabs without images again", {wxNullBitmap}, wxDefaultSize},
    };
    wxAuiGenericTabArt generic;
    MeasuredTabArt measured;
    BarTabArt bars;
    for (const auto& c : cases) {
        const wxAuiNotebookPageArray pages = Pages(c.images);
        const int expected = generic.GetBestTabCtrlSize(page, pages, c.required);
        EXPECT_EQ(measured.GetBestTabCtrlSize(page, pages, c.required), expected) << c.what;
        EXPECT_EQ(bars.GetBestTabCtrlSize(page, pages, c.required), expected) << c.what;
    }
    // The tall image makes a taller row than tabs without one: the cases did differ.
    EXPECT_GT(measured.GetBestTabCtrlSize(page, Pages({Image(40)}), wxDefaultSize),
              measured.GetBestTabCtrlSize(page, Pages({wxNullBitmap}), wxDefaultSize));
}

TEST_F(MeasuredTabArtTest, AChangedMeasuringFontIsMeasuredAnewInTheArtAndItsCopies) {
    const wxAuiNotebookPageArray pages = Pages({wxNullBitmap});
    MeasuredTabArt art;
    const int before = art.GetBestTabCtrlSize(page, pages, wxDefaultSize);
    const std::unique_ptr<wxAuiTabArt> copy(art.Clone());
    EXPECT_EQ(copy->GetBestTabCtrlSize(page, pages, wxDefaultSize), before);

    const wxFont large = wxFont(wxFontInfo(30));
    wxAuiGenericTabArt generic;
    generic.SetMeasuringFont(large);
    art.SetMeasuringFont(large);
    const int after = art.GetBestTabCtrlSize(page, pages, wxDefaultSize);
    EXPECT_EQ(after, generic.GetBestTabCtrlSize(page, pages, wxDefaultSize));
    EXPECT_GT(after, before);
    // The copy keeps its own font and its answer, though the two share what was measured.
    EXPECT_EQ(copy->GetBestTabCtrlSize(page, pages, wxDefaultSize), before);
    copy->SetMeasuringFont(large);
    EXPECT_EQ(copy->GetBestTabCtrlSize(page, pages, wxDefaultSize), after);
}

TEST_F(MeasuredTabArtTest, SizesEachTabAsTheGenericArtAndMeasuresAChangedFontAnew) {
    const struct {
        const char* caption;
        wxBitmap image;
        bool active;
        int closeButton;
    } cases[] = {
        {"Project", wxNullBitmap, true, wxAUI_BUTTON_STATE_HIDDEN},
        {"Project", wxNullBitmap, false, wxAUI_BUTTON_STATE_HIDDEN},
        {"Form Designer", wxNullBitmap, false, wxAUI_BUTTON_STATE_NORMAL},
        {"Form Designer", Image(16), false, wxAUI_BUTTON_STATE_NORMAL},
        {"Form Designer", Image(40), false, wxAUI_BUTTON_STATE_HOVER},
        {"", wxNullBitmap, false, wxAUI_BUTTON_STATE_HIDDEN},
    };
    wxAuiGenericTabArt generic;
    MeasuredTabArt measured;
    const std::unique_ptr<wxAuiTabArt> copy(measured.Clone());
    wxClientDC dc(page);
    // Twice round: the second time every answer is one kept, in the art and in its copy.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            int expectedExtent = 0;
            const wxSize expected = generic.GetTabSize(dc, page, c.caption, c.image, c.active, c.closeButton, &expectedExtent);
            const wxFont measuring = dc.GetFont();
            int extent = 0;
            dc.SetFont(wxFont(wxFontInfo(20)));
            EXPECT_EQ(measured.GetTabSize(dc, page, c.caption, c.image, c.active, c.closeButton, &extent), expected) << c.caption;
            EXPECT_EQ(extent, expectedExtent) << c.caption;
            // The DC is left with the measuring font, as the generic art leaves it for its drawing.
            EXPECT_EQ(dc.GetFont(), measuring) << c.caption;
            EXPECT_EQ(copy->GetTabSize(dc, page, c.caption, c.image, c.active, c.closeButton, &extent), expected) << c.caption;
        }
    const wxFont large = wxFont(wxFontInfo(30));
    generic.SetMeasuringFont(large);
    measured.SetMeasuringFont(large);
    int extent = 0;
    const wxSize before = copy->GetTabSize(dc, page, "Project", wxNullBitmap, true, wxAUI_BUTTON_STATE_HIDDEN, &extent);
    const wxSize after = measured.GetTabSize(dc, page, "Project", wxNullBitmap, true, wxAUI_BUTTON_STATE_HIDDEN, &extent);
    EXPECT_EQ(after, generic.GetTabSize(dc, page, "Project", wxNullBitmap, true, wxAUI_BUTTON_STATE_HIDDEN, &extent));
    EXPECT_GT(after.x, before.x);
}

}  // namespace
