#include "kovra/workbench/controls/digit_key.h"

#include <wx/event.h>

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {

std::optional<char> DigitKeyOf(const wxKeyEvent& event) {
#ifdef __WXGTK__
    using DefaultDisplay = void* (*)();
    using KeymapFor = void* (*)(void* display);
    using Translate = int (*)(void* keymap, unsigned hardwareKeycode, unsigned state, int group, unsigned* keyval,
                              int* effectiveGroup, int* level, unsigned* consumed);
    static const auto display = FindToolkitCall<DefaultDisplay>("gdk_display_get_default");
    static const auto keymapFor = FindToolkitCall<KeymapFor>("gdk_keymap_get_for_display");
    static const auto translate = FindToolkitCall<Translate>("gdk_keymap_translate_keyboard_state");
    void* keymap = display && keymapFor && display() ? keymapFor(display()) : nullptr;
    if (!keymap || !translate) return std::nullopt;
    // On GTK the raw key flags are the key's hardware code; read without modifiers, the key gives
    // the symbol printed first on it (digits are their own symbols, as in ASCII).
    unsigned keyval = 0;
    if (!translate(keymap, event.GetRawKeyFlags(), 0, 0, &keyval, nullptr, nullptr, nullptr)) return std::nullopt;
    if (keyval >= '0' && keyval <= '9') return static_cast<char>(keyval);
#else
    (void)event;
#endif
    return std::nullopt;
}

}  // namespace controls
