/*
 * Collects text from writer threads under one mutex until the UI thread takes it in a single swap.
 * The first text into an empty buffer calls the wake-up, and later text joins that batch: three
 * appends before a drain give one wake-up. A clear counter is handed over with the text, which
 * lets the window tell a clear from a mere lack of text.
 */
#include "kovra/workbench/output/output_sink.h"

namespace workbench {

void OutputSink::Append(std::string_view text) {
    if (text.empty()) return;
    std::lock_guard<std::mutex> hold(lock_);
    const bool wasEmpty = pending_.empty();
    pending_.append(text);
    if (wasEmpty && wakeup_) wakeup_();
}

void OutputSink::AppendLine(std::string_view line) {
    std::string text(line);
    text += '\n';
    Append(text);
}

std::string OutputSink::TakePending(unsigned* clearCount) {
    std::lock_guard<std::mutex> hold(lock_);
    // Read under the same lock as the swap, so no clear can fall between the count and the text.
    if (clearCount) *clearCount = clears_;
    std::string taken;
    taken.swap(pending_);
    return taken;
}

void OutputSink::Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    pending_.clear();
    ++clears_;
    // Called even if nothing was pending, since the window may still show text taken earlier.
    if (wakeup_) wakeup_();
}

unsigned OutputSink::ClearCount() const {
    std::lock_guard<std::mutex> hold(lock_);
    return clears_;
}

bool OutputSink::HasPending() const {
    std::lock_guard<std::mutex> hold(lock_);
    return !pending_.empty();
}

// Text already pending does not trigger a newly set wake-up; whoever attaches must look for it.
// Because wake-ups run under this lock, none is still running once a detaching call returns.
void OutputSink::SetWakeup(Wakeup wakeup) {
    std::lock_guard<std::mutex> hold(lock_);
    wakeup_ = std::move(wakeup);
}

void OutputSink::SetShowNow(std::function<void()> showNow) {
    std::lock_guard<std::mutex> hold(lock_);
    showNow_ = std::move(showNow);
}

void OutputSink::ShowNow() {
    std::function<void()> showNow;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Copied because the mutex is not recursive: a callback that calls TakePending under it
        // would deadlock.
        showNow = showNow_;
    }
    if (showNow) showNow();  // outside the lock: the window takes the pending text
}

OutputSink& BuildSink() {
    static OutputSink sink;
    return sink;
}

OutputSink& FindSink() {
    static OutputSink sink;
    return sink;
}

void AppendFindLines(std::string_view text) {
    if (text.empty()) return;
    // Adds a line end only where it is missing: "a\nb" is stored as "a\nb\n".
    if (text.back() == '\n')
        FindSink().Append(text);
    else
        FindSink().AppendLine(text);
}

}  // namespace workbench
