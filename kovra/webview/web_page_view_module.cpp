// The module "libkovra_webview.so": wizard pages' web views on wxWebView. It links the web
// engine so that the program does not; see web_page_view.h.
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include "kovra/workbench/dialogs/wizard/web_page_view.h"

namespace {

class WizardWebView final : public wxPanel, public workbench::WebPageView {
public:
    WizardWebView(wxWindow* parent, const Events& events)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(480, 290)), events_(events) {}

    // False when no web view could be made in the panel.
    bool Create() {
        view_ = wxWebView::New(this, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, wxSize(480, 290));
        if (!view_) return false;
        view_->EnableContextMenu(false);
        view_->EnableAccessToDevTools(false);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view_, 1, wxEXPAND);
        SetSizer(sizer);
        view_->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
            if (events_.loaded) events_.loaded(event.GetURL().utf8_string());
        });
        view_->Bind(wxEVT_WEBVIEW_NAVIGATING, [this](wxWebViewEvent& event) {
            if (events_.mayNavigate && !events_.mayNavigate(event.GetURL().utf8_string())) event.Veto();
        });
        // Links that ask for a new window open nothing.
        view_->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent&) {});
        return true;
    }

    wxWindow* Window() override { return this; }
    void LoadUrl(const std::string& url) override { view_->LoadURL(wxString::FromUTF8(url)); }
    std::string CurrentUrl() const override { return view_->GetCurrentURL().utf8_string(); }
    bool RunScript(const std::string& script, std::string* result) override {
        wxString output;
        if (!view_->RunScript(wxString::FromUTF8(script), &output)) return false;
        if (result) *result = output.utf8_string();
        return true;
    }

private:
    wxWebView* view_ = nullptr;
    Events events_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) workbench::WebPageView* KovraCreateWebPageView(
    wxWindow* parent, const workbench::WebPageView::Events& events) {
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return nullptr;
    // Owned by parent from here on, like any child window.
    auto* panel = new WizardWebView(parent, events);
    if (panel->Create()) return panel;
    panel->Destroy();
    return nullptr;
}
