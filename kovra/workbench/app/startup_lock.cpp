/*
 * Takes an exclusive flock in the constructor and gives it up in the destructor; the descriptor
 * doubles as the held state, with -1 for no lock.
 */
#include "kovra/workbench/app/startup_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace workbench {

StartupLock::StartupLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "kovra-startup.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    int result = 0;
    // A signal can interrupt the wait, which then starts again.
    while ((result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

StartupLock::~StartupLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace workbench
