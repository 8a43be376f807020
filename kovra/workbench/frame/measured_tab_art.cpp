/*
 * Answers questions about the tab row's height and a tab's size from remembered results, asking
 * the default art only when no remembered entry has the same inputs. Each query first fills a
 * record with what the answer depends on, then searches the shared list for an equal one, and on a
 * miss stores the new answer. The lists are shared with clones and have no lock, so an answer
 * found through one art serves the others.
 */
#include "kovra/workbench/frame/measured_tab_art.h"

#include <algorithm>
#include <tuple>

namespace workbench {

// Leaves out height, which is the answer and not yet known in the record being looked up.
bool MeasuredTabArt::Measure::SameAs(const Measure& other) const {
    return std::tie(font, padding, contentScale, required, images) ==
           std::tie(other.font, other.padding, other.contentScale, other.required, other.images);
}

int MeasuredTabArt::GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages,
                                       const wxSize& requiredBmpSize) {
    Measure wanted;
    wanted.font = m_measuringFont.GetNativeFontInfoDesc();
    wanted.padding = wnd->FromDIP(10);
    wanted.contentScale = wnd->GetContentScaleFactor();
    wanted.required = requiredBmpSize;
    for (size_t i = 0; i < pages.GetCount(); ++i) {
        const wxBitmapBundle& image = pages.Item(i).bitmap;
        const wxSize size = image.IsOk() ? image.GetPreferredLogicalSizeFor(wnd) : wxSize(0, 0);
        wanted.images.emplace_back(size.x, size.y);
    }
    // Sorting and dropping repeats makes the key independent of the tabs' order and number: images
    // of 16x16, none and 16x16 become 0x0 and 16x16, the same as for just two such tabs.
    std::sort(wanted.images.begin(), wanted.images.end());
    wanted.images.erase(std::unique(wanted.images.begin(), wanted.images.end()), wanted.images.end());
    for (const Measure& known : *measured_)
        if (known.SameAs(wanted)) return known.height;
    wanted.height = wxAuiDefaultTabArt::GetBestTabCtrlSize(wnd, pages, requiredBmpSize);
    measured_->push_back(wanted);
    return wanted.height;
}

bool MeasuredTabArt::TabMeasure::SameAs(const TabMeasure& other) const {
    return std::tie(caption, font, padding, contentScale, image, closeButtonState, active, flags, fixedWidth) ==
           std::tie(other.caption, other.font, other.padding, other.contentScale, other.image, other.closeButtonState,
                    other.active, other.flags, other.fixedWidth);
}

wxSize MeasuredTabArt::GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap,
                                  bool active, int closeButtonState, int* xExtent) {
    TabMeasure wanted;
    wanted.caption = caption;
    wanted.font = m_measuringFont.GetNativeFontInfoDesc();
    wanted.padding = wnd->FromDIP(10);
    wanted.contentScale = wnd->GetContentScaleFactor();
    wanted.image = bitmap.IsOk() ? bitmap.GetPreferredLogicalSizeFor(wnd) : wxSize(0, 0);
    wanted.closeButtonState = closeButtonState;
    wanted.active = active;
    wanted.flags = m_flags;
    // The width counts only while the flag is set; otherwise 0 goes in, so a changed but unused
    // width does not cause a new measuring.
    wanted.fixedWidth = (m_flags & wxAUI_NB_TAB_FIXED_WIDTH) ? m_fixedTabWidth : 0;
    for (const TabMeasure& known : *tabsMeasured_)
        if (known.SameAs(wanted)) {
            // The generic art leaves the measuring font in the DC, which its drawing goes on with.
            dc.SetFont(m_measuringFont);
            *xExtent = known.extent;
            return known.size;
        }
    wanted.size = wxAuiDefaultTabArt::GetTabSize(dc, wnd, caption, bitmap, active, closeButtonState, &wanted.extent);
    *xExtent = wanted.extent;
    // A row's tabs come back to the same few captions and states; a row of many documents' tabs
    // starts the list again rather than growing it without end.
    if (tabsMeasured_->size() >= kTabsKept) tabsMeasured_->clear();
    // With 64 sizes kept, the next new one empties the list and becomes its only entry.
    tabsMeasured_->push_back(wanted);
    return wanted.size;
}

}  // namespace workbench
