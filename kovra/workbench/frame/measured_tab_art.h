// The default tab art, measuring the height of a tab row once. The generic art makes a client DC
// (the window's style looked up anew) and measures text each time a notebook is made, gets its art
// or a page: some twenty times while the main window is made, for the same few answers.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <wx/aui/auibook.h>

namespace workbench {

class MeasuredTabArt : public wxAuiDefaultTabArt {
public:
    wxAuiTabArt* Clone() override { return new MeasuredTabArt(*this); }
    // The generic art's answer, kept for everything it depends on: the measuring font, the
    // window's scale, the required image size and the tabs' image sizes. The art's clones share
    // what was measured.
    int GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages, const wxSize& requiredBmpSize) override;
    // The generic art's size of a tab, kept likewise for its caption, the measuring font, the
    // window's scale, its image's size, its close button's state, whether it is the active one
    // and the art's flags and fixed width: a row measures each tab as it lays itself out and again
    // as it draws it, each time with two lines of text measured.
    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap, bool active,
                      int closeButtonState, int* xExtent) override;

private:
    struct Measure {
        wxString font;
        int padding = 0;  // the window's scale, as the art pads a tab
        double contentScale = 1;
        wxSize required;
        std::vector<std::pair<int, int>> images;  // each distinct tab image size, 0 x 0 for none
        int height = 0;

        bool SameAs(const Measure& other) const;
    };

    static constexpr std::size_t kTabsKept = 64;

    struct TabMeasure {
        wxString caption;
        wxString font;
        int padding = 0;
        double contentScale = 1;
        wxSize image;
        int closeButtonState = 0;
        bool active = false;
        unsigned flags = 0;
        int fixedWidth = 0;
        wxSize size;
        int extent = 0;

        bool SameAs(const TabMeasure& other) const;
    };

    std::shared_ptr<std::vector<Measure>> measured_ = std::make_shared<std::vector<Measure>>();
    std::shared_ptr<std::vector<TabMeasure>> tabsMeasured_ = std::make_shared<std::vector<TabMeasure>>();
};

}  // namespace workbench
