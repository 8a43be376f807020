#include "kovra/support/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string CannotRead(const std::string& path, const std::string& why) {
    return "Cannot read the file " + path + ": " + why + ".";
}

std::string SizeText(std::uint64_t bytes) {
    if (bytes >= (1ull << 20) && bytes % (1ull << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileReadResult ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
    FileReadResult result;
    try {
        // An embedded zero would make the system see a different, shorter path.
        if (path.empty() || path.find('\0') != std::string::npos) {
            result.error = CannotRead(path, "the name is not a valid path");
            return result;
        }
        // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) {
            result.error = CannotRead(path, std::strerror(errno));
            return result;
        }
        // The opened descriptor is what is read: a name checked first could be swapped after.
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) {
            result.error = CannotRead(path, std::strerror(errno));
            return result;
        }
        if (!S_ISREG(info.st_mode)) {
            result.error = CannotRead(path, "it is not a regular file");
            return result;
        }
        if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
            result.error = CannotRead(path, "it is larger than " + SizeText(maxBytes));
            return result;
        }
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        // Some files (those of /proc) give a size of zero and still have content, and a file may
        // grow while it is read: the limit holds for what is read, not only for what was stated.
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                result.error = CannotRead(path, std::strerror(errno));
                result.bytes.clear();
                return result;
            }
            if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                result.error = CannotRead(path, "it is larger than " + SizeText(maxBytes));
                result.bytes.clear();
                return result;
            }
            result.bytes.append(buffer, static_cast<std::size_t>(n));
        }
        result.ok = true;
    } catch (const std::exception& e) {
        result.bytes.clear();
        result.error = CannotRead(path, e.what());
    }
    return result;
}
