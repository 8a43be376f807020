/*
 * Runs the wizard as a book of pages in which the active page is asked before anything moves. A
 * press first tests that its button is enabled, then calls the page's OnWizard method, and only a
 * true answer lets the sheet change page or close. The first page switches the buttons through
 * SetWizardButtons and fills the rest of the book through RemoveHtmlPages and AddHtmlPage while
 * Next is being handled. The project name and location are read from the first page when asked
 * for, not copied here.
 */
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"

#include <wx/button.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "kovra/project/new_project_check.h"
#include "kovra/project/profile.h"
#include "kovra/project/studio_ui.h"
#include "kovra/project/project_wizard.h"
#include "kovra/workbench/dialogs/wizard/wizard_begin_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"

namespace workbench {

namespace {

constexpr const char* kPlaceSection = "ProjectWizardProperties";

}  // namespace

CProjectWizardSheet::CProjectWizardSheet(wxWindow* parent, CProjectWizard& wizard, studio::Prompts& prompts,
                                         Profile& profile, const std::string& documentsFolder)
    : wxDialog(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      wizard_(wizard),
      prompts_(prompts),
      profile_(profile) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    book_ = new wxSimplebook(this);
    begin_ = new CProjectWizardPageBegin(book_, *this, documentsFolder);
    book_->AddPage(begin_, "");
    sizer->Add(book_, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    back_ = new wxButton(this, wxID_BACKWARD, "< &Back");
    next_ = new wxButton(this, wxID_FORWARD, "&Next >");
    finish_ = new wxButton(this, wxID_OK, "Finish");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    row->Add(back_, 0, wxRIGHT, 4);
    row->Add(next_, 0, wxRIGHT, 8);
    row->Add(finish_, 0, wxRIGHT, 4);
    row->Add(cancel);
    sizer->Add(row, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    SetMinSize(GetSize());

    back_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressBack(); });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressNext(); });
    // There is no Skip here: the button carries wxID_OK, and the dialog's own handling would close
    // the sheet before the page and the refusal check had answered.
    finish_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressFinish(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        SaveWindowPlace();
        event.Skip();
    });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        SaveWindowPlace();
        event.Skip();
    });

    RestoreWindowPlace();
    // Initialize sets the title and switches the buttons through the sheet, so it can run only
    // after the buttons have been made.
    begin_->Initialize();
    ShowPage(0);
}

CProjectWizardSheet::~CProjectWizardSheet() = default;

// The disabled bit wins over Finish: 4 enables the button, 12 does not. Next is preferred as the
// default button, and when neither is enabled the default stays as it was.
void CProjectWizardSheet::SetWizardButtons(int bits) {
    buttons_ = bits;
    back_->Enable((bits & kWizardBack) != 0);
    next_->Enable((bits & kWizardNext) != 0);
    finish_->Enable((bits & kWizardFinish) != 0 && (bits & kWizardDisabledFinish) == 0);
    if (next_->IsEnabled())
        next_->SetDefault();
    else if (finish_->IsEnabled())
        finish_->SetDefault();
}

void CProjectWizardSheet::SetTitleText(const std::string& title) { SetTitle(wxString::FromUTF8(title)); }

// Deletes from the end so that page 0, which begin_ points to, survives. The book destroys the
// pages, so the pointers in htmlPages_ must be dropped with them.
void CProjectWizardSheet::RemoveHtmlPages() {
    while (book_->GetPageCount() > 1) book_->DeletePage(book_->GetPageCount() - 1);
    htmlPages_.clear();
}

void CProjectWizardSheet::AddHtmlPage(const std::string& url, int formIndex) {
    auto* page = new CProjectWizardPageHtml(book_, *this, url, formIndex);
    book_->AddPage(page, "");
    htmlPages_.push_back(page);
}

int CProjectWizardSheet::GetPageCount() const { return static_cast<int>(book_->GetPageCount()); }
int CProjectWizardSheet::GetActiveIndex() const { return book_->GetSelection(); }

// Book index n is htmlPages_[n - 1]: with two forms, 2 gives the second HTML page and 3 gives
// null.
WizardPage* CProjectWizardSheet::GetPage(int index) const {
    if (index == 0) return begin_;
    if (index < 1 || index > static_cast<int>(htmlPages_.size())) return nullptr;
    return htmlPages_[static_cast<std::size_t>(index - 1)];
}

// ChangeSelection sends no page events, so OnSetActive is called by hand. It comes second because
// the first page sets its buttons only when it is already the active one. The index must name an
// existing page.
void CProjectWizardSheet::ShowPage(int index) {
    book_->ChangeSelection(static_cast<std::size_t>(index));
    GetPage(index)->OnSetActive();
}

void CProjectWizardSheet::PressBack() {
    const int index = GetActiveIndex();
    if (index <= 0 || !back_->IsEnabled()) return;
    if (GetPage(index)->OnWizardBack()) ShowPage(index - 1);
}

// The page count is read after OnWizardNext, which may have added pages: from page 0 with one form
// the count goes from 1 to 2, and page 1 can be shown.
void CProjectWizardSheet::PressNext() {
    const int index = GetActiveIndex();
    if (!next_->IsEnabled()) return;
    // The first page builds the pages that follow it as it is left.
    if (GetPage(index)->OnWizardNext() && index + 1 < GetPageCount()) ShowPage(index + 1);
}

void CProjectWizardSheet::PressFinish() {
    if (!finish_->IsEnabled()) return;
    if (!GetPage(GetActiveIndex())->OnWizardFinish()) return;
    // Asked here, before the sheet closes and the open project is closed: a refusal keeps the
    // sheet with every value the developer gave.
    if (const auto refusal = NewProjectRefusal(wizard_, GetProjectName(), GetLocation())) {
        prompts_.Show(*refusal, studio::MessageKind::Error);
        return;
    }
    SaveWindowPlace();
    // EndModal is valid only inside a modal loop; otherwise the sheet records the same return code
    // and hides.
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

std::string CProjectWizardSheet::GetProjectName() const { return begin_->GetProjectName(); }
std::string CProjectWizardSheet::GetLocation() const { return begin_->GetLocation(); }

void CProjectWizardSheet::SaveWindowPlace() {
    const wxRect rect = GetRect();
    profile_.WriteInt(kPlaceSection, "Left", rect.x);
    profile_.WriteInt(kPlaceSection, "Top", rect.y);
    profile_.WriteInt(kPlaceSection, "Width", rect.width);
    profile_.WriteInt(kPlaceSection, "Height", rect.height);
    profile_.WriteInt(kPlaceSection, "ActivePage", GetActiveIndex());
}

// A stored "Width" is the sign that a place was saved at all. Sizes are raised to the minimum, so
// a saved width of 300 with a minimum of 500 opens at 500.
void CProjectWizardSheet::RestoreWindowPlace() {
    if (!profile_.HasValue(kPlaceSection, "Width")) return;
    const wxSize least = GetMinSize();
    const wxRect rect(profile_.ReadInt(kPlaceSection, "Left", 0), profile_.ReadInt(kPlaceSection, "Top", 0),
                      std::max(least.x, profile_.ReadInt(kPlaceSection, "Width", least.x)),
                      std::max(least.y, profile_.ReadInt(kPlaceSection, "Height", least.y)));
    SetSize(rect);
    // Pages after the first exist only once the first page was left, so the sheet always
    // opens on the first page.
}

}  // namespace workbench
