/*
 * Gathers lines until their number or the age of the oldest reaches its limit, then passes them to
 * the callback.
 */
#include "kovra/workbench/find/line_batcher.h"

namespace workbench {

LineBatcher::LineBatcher(Deliver deliver, std::size_t maxLines, std::chrono::milliseconds maxDelay)
    : deliver_(std::move(deliver)), maxLines_(maxLines), maxDelay_(maxDelay) {}

// The callback still runs here, so whatever it uses must outlive the batcher.
LineBatcher::~LineBatcher() { Flush(); }

void LineBatcher::WriteLine(std::string line) {
    const auto now = std::chrono::steady_clock::now();
    if (lines_.empty()) firstLine_ = now;
    lines_.push_back(std::move(line));
    if (lines_.size() >= maxLines_ || now - firstLine_ >= maxDelay_) Flush();
}

void LineBatcher::Tick() {
    if (!lines_.empty() && std::chrono::steady_clock::now() - firstLine_ >= maxDelay_) Flush();
}

void LineBatcher::Flush() {
    if (lines_.empty()) return;
    std::vector<std::string> batch;
    // Emptying lines_ before the call lets the next line start a fresh batch and delay.
    batch.swap(lines_);
    deliver_(std::move(batch));
}

}  // namespace workbench
