// What the start-up benchmarks share: when a window counts as shown, and, for the two whole
// programs, printing the milliseconds since the bench driver started the process
// (KOVRA_BENCH_T0, CLOCK_MONOTONIC in ns).
//
// Shown means what a person sees: the X server has mapped the window (past the window manager,
// which may hold it back) and the window has painted after that. Asking the toolkit whether a
// window is shown is not enough: wx shows a top-level window late, once the window manager has
// told it the size of its decorations, and draws the toolkit makes before the server maps the
// window are lost.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace startbench {

inline double MillisecondsSinceLaunch() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* t0 = std::getenv("KOVRA_BENCH_T0");
    const long long start = t0 ? std::atoll(t0) : 0;
    return (now.tv_sec * 1'000'000'000LL + now.tv_nsec - start) / 1e6;
}

// Whether the X server has mapped the top-level window: GDK takes a window out of its withdrawn
// state only on the server's MapNotify. Looked up at run time from the GTK that wx has loaded,
// as the benchmarks are built without GTK's headers.
inline bool IsMappedByServer(wxWindow* window) {
    using WindowOf = void* (*)(void*);
    using StateOf = int (*)(void*);
    static const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto stateOf = reinterpret_cast<StateOf>(dlsym(RTLD_DEFAULT, "gdk_window_get_state"));
    constexpr int kWithdrawn = 1;  // GDK_WINDOW_STATE_WITHDRAWN
    if (!windowOf || !stateOf) return window->IsShownOnScreen();
    void* gdkWindow = window->GetHandle() ? windowOf(window->GetHandle()) : nullptr;
    return gdkWindow && !(stateOf(gdkWindow) & kWithdrawn);
}

// Watches, from before the window exists until it is shown, for the first paint of the window
// that window() names (null while there is none) once the server has mapped it. A filter sees
// the paint before any handler: the frame's wxAuiManager paints it and keeps the event.
class ShownWatch : public wxEventFilter {
public:
    explicit ShownWatch(std::function<wxWindow*()> window) : window_(std::move(window)) {
        wxEvtHandler::AddFilter(this);
    }
    ~ShownWatch() override { wxEvtHandler::RemoveFilter(this); }
    ShownWatch(const ShownWatch&) = delete;
    ShownWatch& operator=(const ShownWatch&) = delete;

    bool Shown() const { return shown_; }
    // The milliseconds since launch when it was shown.
    double ShownAt() const { return shownAt_; }

    int FilterEvent(wxEvent& event) override {
        if (!shown_ && event.GetEventType() == wxEVT_PAINT) {
            wxWindow* window = window_();
            shown_ = window && event.GetEventObject() == window && IsMappedByServer(window);
            if (shown_) shownAt_ = MillisecondsSinceLaunch();
        }
        return Event_Skip;
    }

    // Runs the event loop until the window is shown (at most ten seconds).
    void Wait() const {
        const wxMilliClock_t deadline = wxGetLocalTimeMillis() + 10'000;
        while (!shown_ && wxGetLocalTimeMillis() < deadline) {
            if (wxTheApp->Pending())
                wxTheApp->Dispatch();
            else
                wxMilliSleep(1);
        }
    }

private:
    std::function<wxWindow*()> window_;
    bool shown_ = false;
    double shownAt_ = 0;
};

// Shows the window and runs the event loop until it is shown.
inline void ShowAndWait(wxWindow* window) {
    const ShownWatch watch([window] { return window; });
    window->Show();
    watch.Wait();
}

// For the whole programs: called from the event loop (CallAfter) once the program has shown its
// window, waits until the watch saw it shown, prints the time from launch to then, and ends the
// program with end.
inline void ReportWhenShown(const ShownWatch& watch, const std::function<void()>& end) {
    watch.Wait();
    std::printf("%.2f\n", watch.ShownAt());
    std::fflush(stdout);
    end();
}

}  // namespace startbench
