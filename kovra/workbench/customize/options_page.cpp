// The Options page: tips on the toolbars' buttons and large toolbar images.
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/customize/customize_pages.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

// A click writes 1 or 0 to the profile first and then rebuilds the Standard and the developer's
// toolbars, as neither call is handed the new value. The handler keeps entry as a bare pointer, so
// the string must outlive the check box.
wxCheckBox* Option(wxWindow* parent, CMainFrame& frame, const char* text, const char* name, const char* entry, bool on) {
    auto* box = new wxCheckBox(parent, wxID_ANY, text);
    box->SetName(name);
    box->SetValue(on);
    box->Bind(wxEVT_CHECKBOX, [&frame, entry](wxCommandEvent& event) {
        GetProfile().WriteInt(kToolbarSection, entry, event.IsChecked() ? 1 : 0);
        frame.FillToolbar();
        frame.ApplyUserToolbars();
    });
    return box;
}

}  // namespace

wxWindow* MakeOptionsPage(wxWindow* parent, CMainFrame& frame) {
    auto* page = new wxPanel(parent, wxID_ANY);
    page->SetName("optionsPage");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(Option(page, frame, "Show &ScreenTips on toolbars", "showTips", kToolTipsEntry, ToolbarTipsShown()), 0, wxALL, 8);
    // The starting state is derived from the image size in use, not read from the entry: a side of
    // 16 leaves the box clear, 24 ticks it.
    sizer->Add(Option(page, frame, "&Large icons", "largeIcons", kLargeIconsEntry, ToolbarImageSide() > 16), 0,
               wxLEFT | wxRIGHT | wxBOTTOM, 8);
    page->SetSizer(sizer);
    return page;
}

}  // namespace workbench
