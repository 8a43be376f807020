#include "file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qc {

namespace fs = std::filesystem;

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

namespace {

// Closes the descriptor and removes the temporary file unless the replace went through.
class TempFile {
public:
    explicit TempFile(std::string pattern) : path_(std::move(pattern))
    {
        fd_ = ::mkstemp(path_.data());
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

bool replaceFile(const fs::path& path, std::string_view content)
{
    if (path.empty() || path.filename().empty())
        return false;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    TempFile temp((folder / ("." + path.filename().string() + ".XXXXXX")).string());
    if (!temp.ok())
        return false;

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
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
