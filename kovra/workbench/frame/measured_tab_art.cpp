#include "kovra/workbench/frame/measured_tab_art.h"

#include <algorithm>
#include <tuple>

namespace workbench {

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
    std::sort(wanted.images.begin(), wanted.images.end());
    wanted.images.erase(std::unique(wanted.images.begin(), wanted.images.end()), wanted.images.end());
    for (const Measure& known : *measured_)
        if (known.SameAs(wanted)) return known.height;
    wanted.height = wxAuiDefaultTabArt::GetBestTabCtrlSize(wnd, pages, requiredBmpSize);
    measured_->push_back(wanted);
    return wanted.height;
}

}  // namespace workbench
