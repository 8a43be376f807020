// What the start-up benchmarks share: showing a window and running the event loop until it is
// on screen and nothing is pending; and, for the two whole programs, printing the milliseconds
// since the bench driver started the process (KOVRA_BENCH_T0, CLOCK_MONOTONIC in ns).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include <wx/app.h>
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

inline void ShowAndSettle(wxWindow* window) {
    window->Show();
    window->Update();
    for (int i = 0; i < 2000 && !window->IsShownOnScreen(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

// Called from the event loop (CallAfter) once the program has shown its window: prints the time
// since launch when the window has settled, then ends the program with end.
inline void ReportWhenSettled(wxWindow* window, const std::function<void()>& end) {
    ShowAndSettle(window);
    std::printf("%.2f\n", MillisecondsSinceLaunch());
    std::fflush(stdout);
    end();
}

}  // namespace startbench
