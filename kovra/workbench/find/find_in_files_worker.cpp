/*
 * Runs the search on a thread that posts its lines and then the finish call through the poster.
 * Each search gets its own Delivery and done flag, held by shared pointers, so posted calls can
 * outlive the worker. The thread also reads cancel_ in the worker itself, so it must be joined
 * before the worker goes away.
 */
#include "kovra/workbench/find/find_in_files_worker.h"

#include <wx/app.h>

#include "kovra/workbench/find/file_search.h"
#include "kovra/workbench/find/line_batcher.h"

namespace workbench {

struct FindInFilesWorker::Delivery {
    FindResultSink* sink = nullptr;  // null once the worker was shut down
    std::function<void()> onFinished;
};

FindInFilesWorker::FindInFilesWorker(Poster poster) : poster_(std::move(poster)) {
    if (!poster_)
        poster_ = [](std::function<void()> call) {
            if (wxTheApp) wxTheApp->CallAfter(std::move(call));
        };
}

FindInFilesWorker::~FindInFilesWorker() { Shutdown(); }

bool FindInFilesWorker::Start(FindRequest request, FindResultSink& sink) {
    if (IsRunning()) return false;
    // A finished search leaves its thread joinable, and assigning to a joinable std::thread would
    // end the program.
    Join();
    sink.Clear();
    cancel_ = false;
    done_ = std::make_shared<std::atomic<bool>>(false);
    delivery_ = std::make_shared<Delivery>();
    delivery_->sink = &sink;
    delivery_->onFinished = onFinished_;

    thread_ = std::thread([this, request = std::move(request), delivery = delivery_, done = done_,
                           poster = poster_]() mutable {
        {
            LineBatcher batcher([&](std::vector<std::string> lines) {
                poster([delivery, lines = std::move(lines)]() mutable {
                    if (delivery->sink) delivery->sink->AppendLines(std::move(lines));
                });
            });
            FileSearch search(std::move(request), cancel_, batcher);
            search.Run();
        }
        // Posted after the batcher is destroyed, so it comes behind every batch.
        poster([delivery] {
            if (delivery->sink && delivery->onFinished) delivery->onFinished();
        });
        done->store(true);
    });
    return true;
}

bool FindInFilesWorker::IsRunning() const { return thread_.joinable() && done_ && !done_->load(); }

void FindInFilesWorker::Cancel() { cancel_ = true; }

void FindInFilesWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

void FindInFilesWorker::Shutdown() {
    Cancel();
    Join();
    // Calls that are still queued find a null sink and do nothing.
    if (delivery_) delivery_->sink = nullptr;
}

}  // namespace workbench
