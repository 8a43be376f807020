// The worker thread that uploads the built application into the emulator, so that the link's
// waits never block the user interface. Commands wait in a queue; the thread reports on
// std::cout, which the output window's Build pane shows.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "kovra/project/upload/upload_job.h"

namespace upload {

class EmulatorCalls;

class CEmulatorThread {
public:
    // The commands of the queue.
    enum Command : int { kEndLoop = 7, kUpload = 9, kUploadAndLaunch = 10 };

    // calls null: the emulator on its own ports.
    explicit CEmulatorThread(std::unique_ptr<EmulatorCalls> calls = nullptr);
    ~CEmulatorThread();
    CEmulatorThread(const CEmulatorThread&) = delete;
    CEmulatorThread& operator=(const CEmulatorThread&) = delete;

    void Start();
    // Queues an upload (command 9, or 10 when job.launch); ignored once stopping.
    void Post(UploadJob job);
    // An upload is queued or running; Build waits for it.
    bool IsBusy() const;
    // Ends the loop, abandoning the emulator call or pause of an upload that runs (the upload
    // makes no further call), and joins the thread. The thread holds no lock and writes to no
    // window when it ends.
    void Stop();

private:
    void Run();
    bool Pause(std::chrono::milliseconds time);

    std::unique_ptr<EmulatorCalls> calls_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<UploadJob> queue_;
    bool running_ = false;  // an upload is under way
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace upload
