#include "kovra/workbench/app/end_signals.h"

#include <csignal>

namespace workbench {
namespace {

// The one thing the handler does: note which signal came.
volatile std::sig_atomic_t noted = 0;

void Note(int signal) { noted = signal; }

constexpr int kWatchMs = 100;

}  // namespace

void CatchEndSignals() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // SIGHUP comes when the terminal the program was started from closes or the session ends:
    // the work is asked about as for the others, not thrown away by the default action.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

EndSignalWatch::EndSignalWatch(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        const int signal = noted;
        if (signal == 0) return;
        noted = 0;
        onSignal_(signal);
    });
    timer_.Start(kWatchMs);
}

EndSignalWatch::~EndSignalWatch() { timer_.Stop(); }

}  // namespace workbench
