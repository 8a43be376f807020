// When the splash window closes: once its one-second timer has fired and the main frame has
// finished creating itself, whichever comes later. Shown at most once a run.
#pragma once

namespace workbench {

class SplashGate {
public:
    void Enable(bool enable) { enabled_ = enable; }
    bool Enabled() const { return enabled_; }
    // Whether a splash may be shown now (enabled, never shown before); marks it shown.
    bool TakeShow() {
        if (!enabled_ || shown_) return false;
        shown_ = true;
        return true;
    }
    // One side is done; true when the splash should close now.
    bool TimerFired() {
        timerFired_ = true;
        return frameReady_;
    }
    bool FrameReady() {
        frameReady_ = true;
        return timerFired_;
    }

private:
    bool enabled_ = false;
    bool shown_ = false;
    bool timerFired_ = false;
    bool frameReady_ = false;
};

}  // namespace workbench
