// Serialises the start-up of instances that start together: a lock file in the user's runtime
// folder, held from the start of the start-up to its end on every path.
#pragma once

#include <filesystem>

namespace workbench {

class StartupLock {
public:
    // Waits for the lock; a lock that cannot be made leaves the start-up unserialised.
    explicit StartupLock(const std::filesystem::path& folder);
    ~StartupLock();
    StartupLock(const StartupLock&) = delete;
    StartupLock& operator=(const StartupLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace workbench
