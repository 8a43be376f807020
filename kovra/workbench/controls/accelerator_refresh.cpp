#include "kovra/workbench/controls/accelerator_refresh.h"

#include <wx/toplevel.h>

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {

void RefreshAccelerators(wxTopLevelWindow& window) {
#ifdef __WXGTK__
    // GTK rebuilds the window's table of keys on "keys-changed", which it otherwise emits from
    // an idle callback after the entries' keys were added.
    using Emit = void (*)(void* instance, const char* signal, ...);
    static const auto emit = FindToolkitCall<Emit>("g_signal_emit_by_name");
    if (void* widget = window.GetHandle(); emit && widget) emit(widget, "keys-changed");
#else
    (void)window;
#endif
}

}  // namespace controls
