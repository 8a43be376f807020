#include "kovra/workbench/dialogs/wizard/web_page_view.h"

#include <dlfcn.h>

#include "kovra/support/path_text.h"

namespace workbench {
namespace {

struct LoadedModule {
    WebPageViewFactory factory = nullptr;
    std::string error;
};

const LoadedModule& Module() {
    // Loaded once and never closed: the web engine keeps threads of its own for the program's life.
    static const LoadedModule module = [] {
        LoadedModule loaded;
        // Only the program's own folder: a module found on the library path could be anybody's.
        const std::string path = GetModuleDir() + kWebViewModule;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            loaded.error = why ? why : path + ": cannot be loaded";
            return loaded;
        }
        loaded.factory = reinterpret_cast<WebPageViewFactory>(dlsym(handle, kWebViewFactorySymbol));
        if (!loaded.factory) loaded.error = path + ": " + kWebViewFactorySymbol + " is missing";
        return loaded;
    }();
    return module;
}

}  // namespace

WebPageView* CreateWebPageView(wxWindow* parent, const WebPageView::Events& events, std::string& error) {
    const LoadedModule& module = Module();
    if (!module.factory) {
        error = module.error;
        return nullptr;
    }
    WebPageView* view = module.factory(parent, events);
    if (!view) error = "This system has no web engine for wx web views";
    return view;
}

}  // namespace workbench
