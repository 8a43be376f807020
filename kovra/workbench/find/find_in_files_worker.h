// Runs one search in files at a time on its own thread. The lines reach the result sink on
// the user-interface thread only, in batches, through the poster (the application's
// CallAfter unless a test gives another).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "kovra/workbench/find/find_request.h"
#include "kovra/workbench/find/find_result_sink.h"

namespace workbench {

class FindInFilesWorker {
public:
    using Poster = std::function<void(std::function<void()>)>;

    // An empty poster posts through wxTheApp->CallAfter.
    explicit FindInFilesWorker(Poster poster = {});
    // Stops the search and waits for it; lines still on their way are dropped.
    ~FindInFilesWorker();
    FindInFilesWorker(const FindInFilesWorker&) = delete;
    FindInFilesWorker& operator=(const FindInFilesWorker&) = delete;

    // Empties the sink and starts the search; false (nothing started) while one runs. The
    // sink must stay until Shutdown or until the last line has arrived.
    bool Start(FindRequest request, FindResultSink& sink);
    // Whether a search thread exists that has not ended yet.
    bool IsRunning() const;
    // Asks the search to stop; it writes "Canceled" as its last line.
    void Cancel();
    // Waits for the thread to end (its last lines still reach the sink).
    void Join();
    // For the frame's shut-down: cancels, waits, and drops every line not yet delivered.
    void Shutdown();
    // Called on the user-interface thread after the last line of a search was delivered.
    void SetOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }

private:
    struct Delivery;  // the sink, shared with the posted calls so that Shutdown can cut them off

    Poster poster_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::shared_ptr<std::atomic<bool>> done_;
    std::shared_ptr<Delivery> delivery_;
    std::function<void()> onFinished_;
};

}  // namespace workbench
