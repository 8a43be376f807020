/*
 * Builds a resizable dialog around a notebook of five pages and runs it modally. The pages work on
 * the frame themselves, so the dialog returns no result and Close has nothing to apply.
 */
#include "kovra/workbench/customize/customize_dialog.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "kovra/workbench/customize/customize_pages.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

CCustomizeDialog::CCustomizeDialog(CMainFrame& frame, CustomizePage page)
    : wxDialog(&frame, wxID_ANY, "Customize", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    SetName("customize");
    auto* book = new wxNotebook(this, wxID_ANY);
    book->SetName("customizePages");
    book->AddPage(MakeCommandsPage(book, frame), "Commands");
    book->AddPage(MakeToolbarsPage(book, frame), "Toolbars");
    book->AddPage(MakeToolsPage(book, frame), "Tools");
    book->AddPage(MakeKeyboardPage(book, frame), "Keyboard");
    book->AddPage(MakeOptionsPage(book, frame), "Options");
    // The enum value serves as the page index, so the AddPage calls must follow the order of
    // CustomizePage: Tools is 2, the third page.
    book->SetSelection(static_cast<size_t>(page));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND | wxALL, 8);
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    sizer->Add(close, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
    SetSizerAndFit(sizer);
    // The fitted size is only raised, each side by itself: 500 by 480 becomes 640 by 480.
    SetSize(wxSize(std::max(GetSize().x, 640), std::max(GetSize().y, 460)));
    CentreOnParent();
}

void RunCustomizeDialog(CMainFrame& frame, CustomizePage page) {
    CCustomizeDialog dialog(frame, page);
    dialog.ShowModal();
}

}  // namespace workbench
