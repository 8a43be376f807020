/*
 * Connects a caller's action to a signal of the native GTK toolbar behind a wxToolBar, with the
 * toolkit functions looked up by name. The action is wrapped in a heap-allocated function that
 * travels with the connection as its data; the signal handler runs it, and it queues the action on
 * the toolbar. Outside wxGTK nothing is connected.
 */
#include "kovra/workbench/controls/toolbar_menu_request.h"

#include <wx/toolbar.h>

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

using GetType = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);
using GetChild = void* (*)(void* bin);
using MenuHandler = int (*)(void* toolbar, int x, int y, int button, void* data);
using Destroy = void (*)(void* data, void* closure);
using Connect = unsigned long (*)(void* instance, const char* signal, void* handler, void* data, Destroy destroy,
                                  int flags);

int AskForMenu(void*, int, int, int, void* data) {
    const auto* ask = static_cast<std::function<void()>*>(data);
    (*ask)();
    return 1;  // handled: the toolkit shows no menu of its own
}

void Forget(void* data, void*) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void OnToolbarMenuRequest(wxToolBar& toolbar, std::function<void()> ask) {
#ifdef __WXGTK__
    // Each lookup happens once, on the first call. If even one function is absent, the widget is
    // left untouched and no request is delivered.
    static const auto connect = FindToolkitCall<Connect>("g_signal_connect_data");
    static const auto isA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
    static const auto toolbarType = FindToolkitCall<GetType>("gtk_toolbar_get_type");
    static const auto binType = FindToolkitCall<GetType>("gtk_bin_get_type");
    static const auto childOf = FindToolkitCall<GetChild>("gtk_bin_get_child");
    if (!connect || !isA || !toolbarType || !binType || !childOf) return;
    // wx may hold the toolbar in a box of its own.
    void* widget = toolbar.GetHandle();
    // The type check comes first because gtk_bin_get_child is valid only on a GtkBin.
    if (widget && !isA(widget, toolbarType()) && isA(widget, binType())) widget = childOf(widget);
    if (!widget || !isA(widget, toolbarType())) return;
    // Shown once the toolkit is done with the click, outside its signal.
    auto* later = new std::function<void()>([&toolbar, ask = std::move(ask)] { toolbar.CallAfter(ask); });
    // The connection now owns later: GTK calls Forget when the handler is disconnected, so nothing
    // here may delete it.
    connect(widget, "popup-context-menu", reinterpret_cast<void*>(&AskForMenu), later, &Forget, 0);
#else
    (void)toolbar;
    (void)ask;
#endif
}

}  // namespace controls
