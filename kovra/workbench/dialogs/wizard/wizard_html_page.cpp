#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "kovra/model/checks/restriction.h"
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
    WebPageView::Events events;
    events.loaded = [this](const std::string& url) { OnLoaded(url); };
    events.mayNavigate = [this](const std::string& url) { return MayNavigate(url); };
    std::string error;
    view_ = CreateWebPageView(this, events, error);
    if (view_) {
        sizer->Add(view_->Window(), 1, wxEXPAND);
    } else {
        GetLog().Write("Wizard page without a web view: %s", error.c_str());
        sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("This page cannot be shown: " + error)), 1,
                   wxEXPAND | wxALL, 10);
    }
    SetSizer(sizer);
    bridge_.SetView(view_);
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
    if (view_) view_->LoadUrl(FileUrl(url_));
}

bool CProjectWizardPageHtml::MayNavigate(const std::string& url) {
    if (url == "about:blank" || IsUrlInsideFolder(url, WizardFolder())) return true;
    GetLog().Write("Wizard page may not leave its folder: %s", url.c_str());
    ++refused_;
    return false;
}

void CProjectWizardPageHtml::OnLoaded(const std::string& url) {
    // Frames inside the page load too; the values go in once the page's own document is there.
    if (!IsUrlInsideFolder(url, WizardFolder()) || !IsUrlInsideFolder(view_->CurrentUrl(), WizardFolder())) return;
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

std::optional<std::string> CProjectWizardPageHtml::GetInputs() {
    WizardForm* form = Form();
    if (!form) return std::nullopt;
    // Every value is read and checked before any is taken: the project's texts are kept in
    // the handheld's character set, so a character it cannot hold is refused here, with why,
    // instead of turning into "?" in the project file.
    std::vector<std::pair<std::string, std::string>> values;
    for (const ui::prop* input : OrderedInputs(form->defaultInputs)) {
        const std::string name = input->Name();
        const auto value = bridge_.Call("getInputs", {name});
        if (!value) continue;  // the property keeps its value
        std::string why;
        if (!ValidateHandheldText(*value, &why)) return name + ": " + why;
        values.emplace_back(name, *value);
    }
    for (const auto& [name, value] : values) {
        try {
            form->inputs.GetPropByName(name).FromString(value.c_str());
        } catch (const std::exception&) {
            GetLog().Write("Wizard input %s is not in use", name.c_str());
        }
    }
    return std::nullopt;
}

bool CProjectWizardPageHtml::Leave(bool stayWithoutAnswer) {
    // Without a web engine there is nothing to check or take: the developer may go either way.
    if (!view_) return true;
    const auto refusal = CheckInputs();
    if (!refusal) {
        // A page without a working check cannot refuse its values; only Back stays then.
        if (stayWithoutAnswer) return false;
    } else if (!refusal->empty()) {
        Sheet().Prompts().Show(*refusal, studio::MessageKind::Information);
        return false;
    }
    if (const auto refused = GetInputs()) {
        Sheet().Prompts().Show(*refused, studio::MessageKind::Information);
        return false;
    }
    return true;
}

bool CProjectWizardPageHtml::OnWizardBack() { return Leave(true); }
bool CProjectWizardPageHtml::OnWizardNext() { return Leave(false); }
bool CProjectWizardPageHtml::OnWizardFinish() { return Leave(false); }

}  // namespace workbench
