// What both start-up programs do once their window is up: wait until it is on screen and the
// event queue is empty, print the milliseconds since the moment the bench driver started the
// process (KOVRA_BENCH_T0, CLOCK_MONOTONIC in ns), and end the program.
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

// Called from the event loop (CallAfter) once the program has shown its window.
inline void ReportWhenSettled(wxWindow* window, const std::function<void()>& end) {
    window->Update();
    for (int i = 0; i < 2000 && !window->IsShownOnScreen(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
    std::printf("%.2f\n", MillisecondsSinceLaunch());
    std::fflush(stdout);
    end();
}

}  // namespace startbench
