// The web view of a wizard page, seen through a small interface. The web engine is a large
// library (about a hundred more shared libraries to map at start) that only the new-project
// wizard uses, so it lives in the module "libkovra_webview.so" beside the program, loaded when
// the first wizard page is made.
#pragma once

#include <functional>
#include <string>

class wxWindow;

namespace workbench {

class WebPageView {
public:
    struct Events {
        // The document at url, or a frame inside it, has loaded.
        std::function<void(const std::string& url)> loaded;
        // Whether the view may go to url; false refuses the navigation.
        std::function<bool(const std::string& url)> mayNavigate;
    };

    // The view's window, a child of the parent it was made in, which owns it.
    virtual wxWindow* Window() = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual std::string CurrentUrl() const = 0;
    // Runs script in the page's document; false when it failed. result, when given, gets the
    // script's value as text.
    virtual bool RunScript(const std::string& script, std::string* result = nullptr) = 0;

protected:
    ~WebPageView() = default;
};

// The module and its one entry point.
inline constexpr char kWebViewModule[] = "libkovra_webview.so";
inline constexpr char kWebViewFactorySymbol[] = "KovraCreateWebPageView";
using WebPageViewFactory = WebPageView* (*)(wxWindow* parent, const WebPageView::Events& events);

// A web view made as a child of parent, the module loaded from the program's folder on first
// use; null when the module or the web engine cannot be had, with the reason in error.
WebPageView* CreateWebPageView(wxWindow* parent, const WebPageView::Events& events, std::string& error);

}  // namespace workbench
