// The default look (font and colours) of a window class, looked up once per theme. A window with
// no font or colour of its own asks its class for them each time a DC is made on it (seven times
// for a paint or client DC), and on GTK each answer restyles the window's widget, about as dear
// as measuring a line of text. Every window of one class shares that look, so the first answer
// is kept for them all until the toolkit's theme changes.
#pragma once

#include <optional>

#include <wx/window.h>

namespace controls {

// Raised each time the toolkit's theme changes (the same change after which wx tells its windows
// that the system colours changed).
unsigned ThemeGeneration();

// For a window the toolkit's own code makes (a notebook's row of tabs), which no class of ours
// can stand for: its look is looked up once and kept as its own font and colours, and looked up
// again when the theme changes. Nothing is done for a window that has its own already. Meant for a
// window without windows of its own: those made later would take its font as one set for them.
void KeepLookOnce(wxWindow& window);

template <class Window>
class ClassLook : public Window {
public:
    using Window::Window;

    wxVisualAttributes GetDefaultAttributes() const override {
        struct Kept {
            std::optional<wxVisualAttributes> look;
            unsigned generation = 0;
        };
        static Kept kept;
        // Only a made window answers for its class: before, its widget is not yet in the window
        // it will be styled in.
        if (!this->GetHandle()) return Window::GetDefaultAttributes();
        const unsigned generation = ThemeGeneration();
        if (!kept.look || kept.generation != generation) {
            kept.look = Window::GetDefaultAttributes();
            kept.generation = generation;
        }
        return *kept.look;
    }
};

}  // namespace controls
