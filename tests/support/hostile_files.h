#pragma once
// Files a hostile project folder can hold where a reader expects a small regular file, and a
// guard that turns a reader hanging on one into a failed test instead of a stuck run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct HostileFile {
    const char* name;
    // Puts the hostile thing at the path; false when the system refused.
    bool (*plant)(const std::string& path);
};

inline const std::vector<HostileFile>& HostileFiles() {
    static const std::vector<HostileFile> files = {
        // Opened for reading without care, it waits for a writer forever.
        {"fifo", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        // Endless zeros.
        {"link to /dev/zero", [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
        // A regular file of size zero whose first read fails with an I/O error.
        {"link to /proc/self/mem", [](const std::string& path) { return ::symlink("/proc/self/mem", path.c_str()) == 0; }},
        // Three gigabytes that take no room on disk.
        {"huge sparse file",
         [](const std::string& path) {
             const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
             if (fd < 0) return false;
             const bool grown = ::ftruncate(fd, 3ll << 30) == 0;
             ::close(fd);
             return grown;
         }},
    };
    return files;
}

// Runs the call on a thread of its own and waits for it until the deadline. False when it has not
// returned by then; the thread is left behind, stuck, and the test program ends with it.
inline bool ReturnsWithin(std::chrono::seconds deadline, std::function<void()> call) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([call = std::move(call), done] {
        call();
        done->set_value();
    }).detach();
    return finished.wait_for(deadline) == std::future_status::ready;
}
