// A thread-safe collector of output text for one pane of the output window. Writers on any
// thread append whole lines (or pieces handed on by a flush); the pane's window drains the
// pending text on the UI thread. Clearing drops what is still pending, so that text written
// before a clear never shows after it.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace workbench {

class OutputSink {
public:
    // Called, under the sink's lock, when pending text appears after the pending buffer was
    // empty; it must only schedule work on the UI thread (CallAfter, wxQueueEvent).
    using Wakeup = std::function<void()>;

    // Any thread: the text is kept as given (the writer ends its lines itself).
    void Append(std::string_view text);
    // Any thread: the text and a line end.
    void AppendLine(std::string_view line);
    // UI thread: everything pending, in the order written; the pending buffer is left empty.
    // clearCount, when given, receives the number of clears as of the same moment.
    std::string TakePending(unsigned* clearCount = nullptr);
    // Drops the pending text and counts a clear; the pane empties itself on its next drain.
    void Clear();
    // How many clears there were; the pane compares it with the count it last saw.
    unsigned ClearCount() const;
    // Whether text waits to be taken.
    bool HasPending() const;

    // The window that shows the sink; an empty function detaches it.
    void SetWakeup(Wakeup wakeup);
    // UI thread: how the window that shows the sink takes in what it holds and draws it before
    // anything else runs; an empty function detaches it.
    void SetShowNow(std::function<void()> showNow);
    // UI thread: the window shows what the sink holds (or its emptiness after a clear) at once,
    // where the wake-up would wait for the events queued before it.
    void ShowNow();

private:
    mutable std::mutex lock_;
    std::string pending_;
    unsigned clears_ = 0;
    Wakeup wakeup_;
    std::function<void()> showNow_;
};

// The sinks of the two panes of the output window. They live as long as the program, so a
// writer never outlives them; text written while no window shows a sink waits in it.
OutputSink& BuildSink();
OutputSink& FindSink();

// Appends lines to the "Find In Files" pane from any thread (the search's own thread).
void AppendFindLines(std::string_view text);

}  // namespace workbench
