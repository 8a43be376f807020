#include "kovra/support/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

namespace {

std::string CannotWrite(const std::string& path, const std::string& why) {
    return "Cannot write the file " + path + ": " + why + ".";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path a chain of symbolic links ends at (the path itself when it is no link); nothing when
// the chain loops or cannot be read. The end need not exist yet.
std::optional<std::string> FinalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// The temporary file: removed again unless it was renamed into place.
class TempFile {
public:
    explicit TempFile(std::string pattern) : path_(std::move(pattern)) {
        // mkostemp creates the name exclusively: an existing file or link there is never opened.
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created() && !committed_) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool created() const { return fd_ >= 0 || closed_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        closed_ = true;
        return rc == 0;
    }
    void Commit() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool closed_ = false;
    bool committed_ = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes, FinalLink finalLink) {
    FileWriteResult result;
    try {
        if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) {
            result.error = CannotWrite(path, "the name is not a valid file path");
            return result;
        }
        const std::optional<std::string> target =
            finalLink == FinalLink::WriteTarget ? FinalTarget(path) : std::optional<std::string>(path);
        if (!target) {
            result.error = CannotWrite(path, std::strerror(errno));
            return result;
        }
        // Keep the permissions of the file being replaced; anything but a regular file is left be.
        mode_t mode = 0644;
        struct stat info {};
        if (::lstat(target->c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode)) {
                result.error = CannotWrite(path, "it is not a regular file");
                return result;
            }
            mode = info.st_mode & 07777;
        }
        const std::string folder = FolderOf(*target);
        const std::string name = target->substr(target->rfind('/') == std::string::npos ? 0 : target->rfind('/') + 1);
        // The temporary name stays within the longest name a folder allows.
        TempFile temp(folder + "/." + name.substr(0, 200) + ".XXXXXX");
        if (!temp.created()) {
            result.error = CannotWrite(path, std::strerror(errno));
            return result;
        }
        if (::fchmod(temp.fd(), mode) != 0 || !WriteAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0 || !temp.Close()) {
            result.error = CannotWrite(path, std::strerror(errno));
            return result;
        }
        // rename replaces the name itself: were the target swapped for a link meanwhile, the
        // link would go, never the file it leads to.
        if (::rename(temp.path().c_str(), target->c_str()) != 0) {
            result.error = CannotWrite(path, std::strerror(errno));
            return result;
        }
        temp.Commit();
        // The new name is durable only once the folder is.
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        result.ok = true;
    } catch (const std::exception& e) {
        result.error = CannotWrite(path, e.what());
    }
    return result;
}
