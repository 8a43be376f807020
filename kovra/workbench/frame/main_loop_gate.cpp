#include "kovra/workbench/frame/main_loop_gate.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>

namespace workbench {
namespace {
constexpr int kTickMs = 50;
}

// Counts the modal dialogs and message boxes on screen. A native message box runs no wx event
// loop of its own, so only this hook sees it.
class MainLoopGate::ModalCount : public wxModalDialogHook {
public:
    ModalCount() { Register(); }
    int Shown() const { return shown_; }

protected:
    int Enter(wxDialog*) override {
        ++shown_;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {
        if (shown_ > 0) --shown_;
    }

private:
    int shown_ = 0;
};

MainLoopGate::MainLoopGate() : modal_(std::make_unique<ModalCount>()) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
}

MainLoopGate::~MainLoopGate() { timer_.Stop(); }

bool MainLoopGate::IsOpen() const {
    if (busy_ > 0 || modal_->Shown() > 0) return false;
    // Without a running loop (before the program's loop starts, or in a test that pumps events
    // itself) the caller is at the bottom of the stack.
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    if (!active) return true;
    return active == wxTheApp->GetMainLoop() && !active->IsYielding();
}

void MainLoopGate::Later(std::function<void()> action, Reach reach) {
    waiting_.push_back({std::move(action), reach});
    if (!timer_.IsRunning()) timer_.Start(kTickMs);
}

void MainLoopGate::Drop() {
    waiting_.clear();
    timer_.Stop();
}

void MainLoopGate::AtIdlePoint() {
    if (busy_ == 0 && modal_->Shown() == 0) RunWaiting(Reach::IdlePoint);
}

void MainLoopGate::Tick() {
    if (IsOpen()) RunWaiting(Reach::MainLoop);
    if (waiting_.empty()) timer_.Stop();
}

void MainLoopGate::RunWaiting(Reach reach) {
    while (!waiting_.empty() && !(reach == Reach::IdlePoint && waiting_.front().reach == Reach::MainLoop)) {
        std::function<void()> action = std::move(waiting_.front().action);
        waiting_.pop_front();
        const Busy running(*this);
        action();  // closing the frame drops what still waits
    }
}

}  // namespace workbench
