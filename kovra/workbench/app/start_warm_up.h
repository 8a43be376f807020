// Work the start-up needs later, done on another core while the main thread builds the windows:
// fontconfig's configuration and font list, which the first text drawn waits for, and the Palm
// fonts of the first form drawn. Each is made once, whichever thread asks first; the others
// wait for it. Joined on the frame's shutdown path (and at the latest when it goes).
#pragma once

#include <thread>

namespace workbench {

class StartWarmUp {
public:
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

    void Join();

private:
    std::thread thread_;
};

}  // namespace workbench
