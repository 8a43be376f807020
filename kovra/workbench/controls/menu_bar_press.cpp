#include "kovra/workbench/controls/menu_bar_press.h"

#include <wx/menu.h>

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

using PressHandler = int (*)(void* widget, void* event, void* data);
using Destroy = void (*)(void* data, void* closure);
using Connect = unsigned long (*)(void* instance, const char* signal, void* handler, void* data, Destroy destroy,
                                  int flags);

int Pressed(void*, void*, void* data) {
    (*static_cast<std::function<void()>*>(data))();
    return 0;  // not handled: the toolkit goes on to open the menu
}

void Forget(void* data, void*) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void OnMenuBarPress(wxMenuBar& bar, std::function<void()> press) {
#ifdef __WXGTK__
    static const auto connect = FindToolkitCall<Connect>("g_signal_connect_data");
    void* widget = bar.GetHandle();
    if (!connect || !widget) return;
    // The bar's press handler is the toolkit's class handler, which runs after those connected.
    auto* call = new std::function<void()>(std::move(press));
    connect(widget, "button-press-event", reinterpret_cast<void*>(static_cast<PressHandler>(&Pressed)), call, &Forget, 0);
#else
    (void)bar;
    (void)press;
#endif
}

}  // namespace controls
