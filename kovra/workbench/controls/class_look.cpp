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

}  // namespace

unsigned ThemeGeneration() {
    static const bool following = (FollowTheme(), true);
    (void)following;
    return generation;
}

}  // namespace controls
