// SIGINT, SIGTERM and SIGHUP. The handler only notes the signal; a watch on the UI thread hands it on,
// so that all the work of ending runs where windows may be touched.
#pragma once

#include <functional>

#include <wx/timer.h>

namespace workbench {

// Installs the handlers. A signal that comes before a watch exists is kept for it.
void CatchEndSignals();

// Looks for a noted signal a few times a second, also while a dialog is up (a second signal
// must be seen there), and passes it to onSignal on the UI thread.
class EndSignalWatch {
public:
    explicit EndSignalWatch(std::function<void(int signal)> onSignal);
    ~EndSignalWatch();
    EndSignalWatch(const EndSignalWatch&) = delete;
    EndSignalWatch& operator=(const EndSignalWatch&) = delete;

private:
    std::function<void(int)> onSignal_;
    wxTimer timer_;
};

}  // namespace workbench
