// One HTML page of the new-project wizard sheet: a form of the chosen wizard shown in a web
// view. The page's scripts get the form's values when the document has loaded ("setInputs"),
// judge them when the developer leaves the page ("checkInputs") and hand them back
// ("getInputs"). The view shows files of the wizard's own folder only. Without a web engine the
// page says so, and the form's values stay as the wizard gives them.
#pragma once

#include <optional>
#include <string>

#include "kovra/workbench/dialogs/wizard/script_bridge.h"
#include "kovra/workbench/dialogs/wizard/web_page_view.h"
#include "kovra/workbench/dialogs/wizard/wizard_page.h"

struct WizardForm;

namespace workbench {

class CProjectWizardPageHtml : public WizardPage {
public:
    CProjectWizardPageHtml(wxWindow* book, CProjectWizardSheet& sheet, std::string url, int formIndex);

    void OnSetActive() override;
    bool OnWizardBack() override;
    bool OnWizardNext() override;
    bool OnWizardFinish() override;

    const std::string& GetUrl() const { return url_; }
    int GetFormIndex() const { return formIndex_; }
    // Whether the page's document has loaded and got its values.
    bool IsDocumentReady() const { return ready_; }
    // The page's web view; null when there is no web engine.
    WebPageView* GetView() const { return view_; }
    const ScriptBridge& Bridge() const { return bridge_; }
    // How many navigations out of the wizard's folder were refused.
    int GetRefusedNavigations() const { return refused_; }

private:
    void OnLoaded(const std::string& url);
    bool MayNavigate(const std::string& url);
    // The form of this page in the selected wizard; null when it is gone.
    WizardForm* Form() const;
    std::string WizardFolder() const;
    // "checkInputs": none when the call failed, else its text (empty when the inputs are good).
    std::optional<std::string> CheckInputs() const;
    // "getInputs" for every input, taken only when each value passes; else why one did not.
    std::optional<std::string> GetInputs();
    // Leaving the page: checks, shows a refusal, and takes the values on success.
    bool Leave(bool stayWithoutAnswer);

    std::string url_;
    int formIndex_;
    WebPageView* view_ = nullptr;
    ScriptBridge bridge_;
    bool ready_ = false;
    int refused_ = 0;
};

}  // namespace workbench
