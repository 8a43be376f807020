// Work that must not run inside a dialog, a message box, a nested event loop or a command that
// is under way (which may be walking a list that the work would change): a hand-off from a
// second instance, the close that a signal asks for. It waits here until the UI thread is back
// in its main loop with nothing under way, then runs in the order it came.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include <wx/timer.h>

namespace workbench {

class MainLoopGate {
public:
    MainLoopGate();
    ~MainLoopGate();
    MainLoopGate(const MainLoopGate&) = delete;
    MainLoopGate& operator=(const MainLoopGate&) = delete;

    // Marks a command as under way for its lifetime.
    class Busy {
    public:
        explicit Busy(MainLoopGate& gate) : gate_(gate) { ++gate_.busy_; }
        ~Busy() { --gate_.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        MainLoopGate& gate_;
    };

    // True when the UI thread is in its main loop itself: no modal dialog or message box is
    // shown, no nested loop or yield runs, and no command is under way.
    bool IsOpen() const;
    // How far an action must wait: for the main loop itself, or also for an idle point.
    enum class Reach { MainLoop, IdlePoint };
    // Runs action once the gate is open; never from inside this call. With IdlePoint, the action
    // may also run at an idle point.
    void Later(std::function<void()> action, Reach reach = Reach::MainLoop);
    // The caller waits as the main loop waits although a loop is nested: the verification suite
    // between its steps, which stands in for the user. What may run at an idle point runs here,
    // in order, up to the first action that needs the main loop (the close a signal asks for
    // must not end the frame under the suite).
    void AtIdlePoint();
    // Forgets the actions still waiting (their target is going).
    void Drop();
    // Actions still waiting.
    std::size_t Waiting() const { return waiting_.size(); }

private:
    class ModalCount;
    void Tick();

    struct Entry {
        std::function<void()> action;
        Reach reach;
    };
    // Runs the waiting actions from the front while they may run at reach.
    void RunWaiting(Reach reach);

    std::unique_ptr<ModalCount> modal_;
    std::deque<Entry> waiting_;
    wxTimer timer_;
    int busy_ = 0;
};

}  // namespace workbench
