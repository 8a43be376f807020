#include "file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qc {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor it holds.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string sizeText(std::uint64_t bytes)
{
    return bytes % (1ull << 20) == 0 ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& path, std::uint64_t maxBytes, std::string& why)
{
    try {
        if (path.empty() || path.native().find('\0') != std::string::npos) {
            why = "the name is not a valid path";
            return std::nullopt;
        }
        // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (!S_ISREG(info.st_mode)) {
            why = "it is not a regular file";
            return std::nullopt;
        }
        if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
            why = "it is larger than " + sizeText(maxBytes);
            return std::nullopt;
        }
        std::string content;
        content.reserve(static_cast<std::size_t>(info.st_size));
        // A file of /proc states no size and a file may grow while read: the limit holds for
        // what is read too.
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n == 0)
                return content;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                why = std::strerror(errno);
                return std::nullopt;
            }
            if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
                why = "it is larger than " + sizeText(maxBytes);
                return std::nullopt;
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

namespace {

// The path a chain of symbolic links ends at (the path itself when it is no link); nothing when
// the chain loops or cannot be read. The end need not exist yet.
std::optional<fs::path> finalTarget(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// Closes the descriptor and removes the temporary file unless the replace went through.
class TempFile {
public:
    explicit TempFile(std::string pattern) : path_(std::move(pattern))
    {
        // Created exclusively: an existing file or link of that name is never opened.
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        created_ = fd_ >= 0;
    }
    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !committed_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }
    void commit() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

}  // namespace

bool replaceFile(const fs::path& given, std::string_view content)
{
    if (given.empty() || given.filename().empty())
        return false;
    // A link at the final name keeps leading where it led: what it leads to is replaced.
    const std::optional<fs::path> resolved = finalTarget(given);
    if (!resolved)
        return false;
    const fs::path& path = *resolved;
    // Keep the permissions of the file being replaced; a new file gets the usual ones. Anything
    // but a regular file is left as it is.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return false;
    const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    TempFile temp((folder / ("." + path.filename().string() + ".XXXXXX")).string());
    if (!temp.ok())
        return false;

    if (::fchmod(temp.fd(), mode) != 0)
        return false;

    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(temp.fd(), data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd()) != 0 || !temp.close())
        return false;
    if (::rename(temp.path().c_str(), path.c_str()) != 0)
        return false;
    temp.commit();
    return true;
}

fs::path findProjectFile(std::string_view name, std::string_view projectPath)
{
    const fs::path given{std::string(name)};
    if (given.is_absolute())
        return given;
    const fs::path folder = fs::path(std::string(projectPath)).parent_path();
    const fs::path joined = folder / given;
    std::error_code ec;
    if (fs::exists(joined, ec))
        return joined;

    // Walk the name component by component, taking the first entry that matches without case.
    fs::path found = folder.empty() ? fs::path(".") : folder;
    for (const auto& part : given) {
        if (part == "." || part == "..") {
            found /= part;
            continue;
        }
        fs::path exact = found / part;
        if (fs::exists(exact, ec)) {
            found = std::move(exact);
            continue;
        }
        bool matched = false;
        for (fs::directory_iterator it(found, ec), end; !ec && it != end; it.increment(ec)) {
            if (::strcasecmp(it->path().filename().c_str(), part.c_str()) == 0) {
                found = it->path();
                matched = true;
                break;
            }
        }
        if (!matched)
            return joined;
    }
    return folder.empty() ? found.lexically_relative(".") : found;
}

}  // namespace qc
