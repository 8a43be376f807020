#include "kovra/workbench/controls/class_look.h"

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

unsigned generation = 0;

void ThemeChanged(void*, void*, void*) { ++generation; }

// Follows the toolkit's theme from the first look kept on; where the toolkit cannot be asked,
// nothing is followed and every look stays that of the theme the program started with.
void FollowTheme() {
    using SettingsOf = void* (*)();
    using Connect = unsigned long (*)(void*, const char*, void (*)(void*, void*, void*), void*, void*, int);
    const auto settings = FindToolkitCall<SettingsOf>("gtk_settings_get_default");
    const auto connect = FindToolkitCall<Connect>("g_signal_connect_data");
    if (!settings || !connect) return;
    if (void* toolkitSettings = settings()) connect(toolkitSettings, "notify::gtk-theme-name", &ThemeChanged, nullptr, nullptr, 0);
}

// The look the window shows without one of its own, the same as its getters would answer, asked
// of the toolkit once for the three. It is kept on the wx side only: the widget's style gives it
// that look already, and styling the widget anew would cost more than the lookups it saves.
void TakeLook(wxWindow& window) {
    window.wxWindowBase::SetFont(wxNullFont);
    window.wxWindowBase::SetForegroundColour(wxNullColour);
    window.wxWindowBase::SetBackgroundColour(wxNullColour);
    wxVisualAttributes look = window.GetDefaultAttributes();
    if (!look.font.IsOk() || !look.colFg.IsOk() || !look.colBg.IsOk()) {
        const wxVisualAttributes fallback = wxWindow::GetClassDefaultAttributes();
        if (!look.font.IsOk()) look.font = fallback.font;
        if (!look.colFg.IsOk()) look.colFg = fallback.colFg;
        if (!look.colBg.IsOk()) look.colBg = fallback.colBg;
    }
    window.wxWindowBase::SetFont(look.font);
    window.wxWindowBase::SetForegroundColour(look.colFg);
    window.wxWindowBase::SetBackgroundColour(look.colBg);
}

}  // namespace

void KeepLookOnce(wxWindow& window) {
    if (window.UseForegroundColour()) return;
    TakeLook(window);
    window.Bind(wxEVT_SYS_COLOUR_CHANGED, [&window](wxSysColourChangedEvent& event) {
        event.Skip();
        TakeLook(window);
    });
}

unsigned ThemeGeneration() {
    static const bool following = (FollowTheme(), true);
    (void)following;
    return generation;
}

}  // namespace controls
