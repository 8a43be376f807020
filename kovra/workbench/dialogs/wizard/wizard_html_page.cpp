#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"

#include <wx/sizer.h>
#include <wx/webview.h>

#include <filesystem>

#include "kovra/model/core/prop.h"
#include "kovra/project/project_wizard.h"
#include "kovra/project/studio_ui.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"

namespace workbench {

CProjectWizardPageHtml::CProjectWizardPageHtml(wxWindow* book, CProjectWizardSheet& sheet, std::string url,
                                               int formIndex)
    : WizardPage(book, sheet), url_(std::move(url)), formIndex_(formIndex) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    view_ = wxWebView::New(this, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, wxSize(480, 290));
    view_->EnableContextMenu(false);
    view_->EnableAccessToDevTools(false);
    sizer->Add(view_, 1, wxEXPAND);
    SetSizer(sizer);
    bridge_.SetView(view_);
    view_->Bind(wxEVT_WEBVIEW_LOADED, &CProjectWizardPageHtml::OnLoaded, this);
    view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &CProjectWizardPageHtml::OnNavigating, this);
    // Links that ask for a new window open nothing.
    view_->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent&) {});
}

WizardForm* CProjectWizardPageHtml::Form() const {
    try {
        const auto wizard = Sheet().Wizard().GetSelectedWizard();
        if (formIndex_ < 0 || formIndex_ >= static_cast<int>(wizard->forms.size())) return nullptr;
        return wizard->forms[static_cast<std::size_t>(formIndex_)].Get();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

std::string CProjectWizardPageHtml::WizardFolder() const {
    try {
        return Sheet().Wizard().GetSelectedWizard()->folder;
    } catch (const std::out_of_range&) {
        return {};
    }
}

void CProjectWizardPageHtml::OnSetActive() {
    const int index = Sheet().GetActiveIndex();
    Sheet().SetWizardButtons(HtmlPageButtons(index, Sheet().GetPageCount()));
    if (const WizardForm* form = Form()) Sheet().SetTitleText(form->description);
    ready_ = false;
    view_->LoadURL(wxString::FromUTF8(FileUrl(url_)));
}

void CProjectWizardPageHtml::OnNavigating(wxWebViewEvent& event) {
    const std::string target = event.GetURL().utf8_string();
    if (target == "about:blank" || IsUrlInsideFolder(target, WizardFolder())) return;
    GetLog().Write("Wizard page may not leave its folder: %s", target.c_str());
    ++refused_;
    event.Veto();
}

void CProjectWizardPageHtml::OnLoaded(wxWebViewEvent& event) {
    // Frames inside the page load too; the values go in once the page's own document is there.
    if (!IsUrlInsideFolder(event.GetURL().utf8_string(), WizardFolder()) ||
        !IsUrlInsideFolder(view_->GetCurrentURL().utf8_string(), WizardFolder()))
        return;
    // The page reads as part of the dialog: its text is not selectable, its fields are.
    view_->RunScript(
        "(function() { var s = document.createElement('style'); s.textContent = "
        "'html { -webkit-user-select: none; user-select: none; } input, textarea, select "
        "{ -webkit-user-select: text; user-select: text; }'; (document.head || document.documentElement).appendChild(s); })()");
    if (WizardForm* form = Form())
        for (const ui::prop* input : OrderedInputs(form->inputs))
            bridge_.Call("setInputs", {input->Name(), input->ToString()});
    ready_ = true;
}

std::optional<std::string> CProjectWizardPageHtml::CheckInputs() const { return bridge_.Call("checkInputs"); }

void CProjectWizardPageHtml::GetInputs() {
    WizardForm* form = Form();
    if (!form) return;
    for (const ui::prop* input : OrderedInputs(form->defaultInputs)) {
        const std::string name = input->Name();
        const auto value = bridge_.Call("getInputs", {name});
        if (!value) continue;  // the property keeps its value
        try {
            form->inputs.GetPropByName(name).FromString(value->c_str());
        } catch (const std::exception&) {
            GetLog().Write("Wizard input %s is not in use", name.c_str());
        }
    }
}

bool CProjectWizardPageHtml::Leave(bool stayWithoutAnswer) {
    const auto refusal = CheckInputs();
    if (!refusal) {
        // A page without a working check cannot refuse its values; only Back stays then.
        if (stayWithoutAnswer) return false;
    } else if (!refusal->empty()) {
        Sheet().Prompts().Show(*refusal, studio::MessageKind::Information);
        return false;
    }
    GetInputs();
    return true;
}

bool CProjectWizardPageHtml::OnWizardBack() { return Leave(true); }
bool CProjectWizardPageHtml::OnWizardNext() { return Leave(false); }
bool CProjectWizardPageHtml::OnWizardFinish() { return Leave(false); }

}  // namespace workbench
