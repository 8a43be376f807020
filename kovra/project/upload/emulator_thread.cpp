/*
 * Runs upload jobs one at a time on a worker thread, so that whoever posts them need not wait for
 * the emulator. Post queues a job, Run takes it out and hands it to UploadFiles, and Stop ends the
 * thread for good, dropping jobs still queued. lock_ guards the queue and both flags.
 */
#include "kovra/project/upload/emulator_thread.h"

#include <iostream>

#include "kovra/project/upload/emulator_calls.h"
#include "kovra/project/upload/upload_files.h"

namespace upload {

CEmulatorThread::CEmulatorThread(std::unique_ptr<EmulatorCalls> calls)
    : calls_(calls ? std::move(calls) : std::make_unique<PortCalls>()) {}

CEmulatorThread::~CEmulatorThread() { Stop(); }

void CEmulatorThread::Start() {
    std::lock_guard<std::mutex> hold(lock_);
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (thread_.joinable() || stopping_) return;
    thread_ = std::thread(&CEmulatorThread::Run, this);
}

void CEmulatorThread::Post(UploadJob job) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (stopping_) return;
        queue_.push_back(std::move(job));
    }
    wake_.notify_all();
}

bool CEmulatorThread::IsBusy() const {
    std::lock_guard<std::mutex> hold(lock_);
    return running_ || !queue_.empty();
}

void CEmulatorThread::Stop() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        queue_.clear();
    }
    // stopping_ is already set, so a job whose call is cut off here also finds its next Pause
    // refused, and join is not held up by a silent emulator.
    calls_->Abandon();
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool CEmulatorThread::Pause(std::chrono::milliseconds time) {
    std::unique_lock<std::mutex> hold(lock_);
    // True after the full time, false once stopping; a Post wakes the wait but does not end it.
    return !wake_.wait_for(hold, time, [this] { return stopping_; });
}

void CEmulatorThread::Run() {
    for (;;) {
        UploadJob job;
        {
            std::unique_lock<std::mutex> hold(lock_);
            wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so IsBusy never misses a job between queue and
            // upload.
            running_ = true;
        }
        // No lock is held while the link waits or the stream is written.
        UploadFiles(job, *calls_, std::cout, [this](std::chrono::milliseconds time) { return Pause(time); });
        std::lock_guard<std::mutex> hold(lock_);
        running_ = false;
    }
}

}  // namespace upload
