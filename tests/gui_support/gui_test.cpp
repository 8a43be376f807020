#include "tests/gui_support/gui_test.h"

#include <dlfcn.h>

#include <cstdlib>
#include <thread>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace guitest {

bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= end) return ready();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool ShowAndActivate(wxTopLevelWindow* window, std::chrono::milliseconds deadline) {
    window->Show();
    // A request to activate a window that the window manager has not mapped yet is lost, so it
    // is made again until the window is active.
    // Once mapped, the toolkit may still correct the window's size for the frame the window
    // manager drew around it, and lay the window out again; clicks aimed before that miss. So
    // the window is ready when it is active and its place and size have held for a while.
    using Clock = std::chrono::steady_clock;
    auto asked = Clock::now() - std::chrono::seconds(1);
    auto changed = Clock::now();
    wxRect last = window->GetScreenRect();
    wxSize lastClient = window->GetClientSize();
    return WaitFor(
        [&] {
            const auto now = Clock::now();
            if (window->GetScreenRect() != last || window->GetClientSize() != lastClient) {
                last = window->GetScreenRect();
                lastClient = window->GetClientSize();
                changed = now;
            }
            if (!window->IsActive()) {
                changed = now;
                if (now - asked > std::chrono::milliseconds(200)) {
                    window->Raise();
                    asked = now;
                }
                return false;
            }
            return now - changed >= std::chrono::milliseconds(150);
        },
        deadline);
}

void Pump() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        if (!wxTheApp->HasPendingEvents()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ClickAt(const wxPoint& screen, bool twice) {
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    Pump();
    if (twice)
        sim.MouseDblClick();
    else
        sim.MouseClick();
    Pump();
}

bool CaptureWindow(wxWindow* window, const std::string& pngPath) {
    window->Refresh();
    window->Update();
    Pump();
    return CaptureScreen(window->GetScreenRect(), pngPath);
}

bool CaptureScreen(const wxRect& r, const std::string& pngPath) {
    if (r.width <= 0 || r.height <= 0) return false;
    // The arguments are numbers and a path of the test's own choosing.
    const std::string command = "xwd -root -silent | convert xwd:- -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " +repage png:'" + pngPath + "'";
    return std::system(command.c_str()) == 0;
}

namespace {

// Sees a menu open wherever it belongs: the menu bar's menus tell their frame, which a test's
// helper need not know.
class MenuOpenWatch : public wxEventFilter {
public:
    MenuOpenWatch() { wxEvtHandler::AddFilter(this); }
    ~MenuOpenWatch() override { wxEvtHandler::RemoveFilter(this); }
    MenuOpenWatch(const MenuOpenWatch&) = delete;
    MenuOpenWatch& operator=(const MenuOpenWatch&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_MENU_OPEN) opened = true;
        return Event_Skip;
    }

    bool opened = false;
};

}  // namespace

bool OpenMenuWithKey(char key) {
    const MenuOpenWatch watch;
    wxUIActionSimulator().Char(key, wxMOD_ALT);
    return WaitFor([&] { return watch.opened; });
}

PopupChooser::PopupChooser(wxWindow& owner, int place) : owner_(owner), place_(place) {
    owner_.Bind(wxEVT_MENU_OPEN, &PopupChooser::OnOpen, this);
}

PopupChooser::~PopupChooser() { owner_.Unbind(wxEVT_MENU_OPEN, &PopupChooser::OnOpen, this); }

void PopupChooser::OnOpen(wxMenuEvent& event) {
    event.Skip();
    if (opened_ || !event.GetMenu()) return;
    opened_ = true;
    for (const wxMenuItem* item : event.GetMenu()->GetMenuItems()) shown_.push_back(item->GetItemLabel().utf8_string());
    // The keys go once the menu holds the keyboard, from inside its own loop.
    const int place = place_;
    wxTheApp->CallAfter([place] {
        wxUIActionSimulator sim;
        sim.Char(WXK_HOME);
        for (int i = 0; i < place; ++i) sim.Char(WXK_DOWN);
        sim.Char(WXK_RETURN);
    });
}

void DarkTheme::Set(bool dark) {
    // Through the toolkit the program runs on, found at run time as the program finds it.
    using GetSettings = void* (*)();
    using SetProperty = void (*)(void*, const char*, ...);
    static const auto settings = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    static const auto set = reinterpret_cast<SetProperty>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (!settings || !set) return;
    set(settings(), "gtk-application-prefer-dark-theme", dark ? 1 : 0, nullptr);
    Pump();
}

}  // namespace guitest
