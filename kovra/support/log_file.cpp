/*
 * Appends diagnostic lines to a file whose path is set by Open or OpenAt; until one of them has
 * run, Write does nothing and returns 0. Both also switch the log on and remove the old file, so
 * each opening starts an empty log. Write formats the message, opens the file, adds the optional
 * title and time, and closes it again.
 */
#include "kovra/support/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// The running program's file, as the system names it.
std::string ProgramPath() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.string();
}

}  // namespace

void CLogFile::Open(const std::string& fileName) {
    enabled_ = 1;
    const std::string program = ProgramPath();
    const std::size_t slash = program.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : program.substr(0, slash);
    const std::string base = slash == std::string::npos ? program : program.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    {
        std::lock_guard<std::mutex> hold(lock_);
        // The title is the program's name without its extension: "tool.bin" gives "tool". A name
        // whose only dot comes first, such as ".tool", is kept whole.
        title_ = (dot == std::string::npos || dot == 0) ? base : base.substr(0, dot);
        path_ = folder + "/" + fileName;
    }
    std::error_code ignored;  // a missing old file is no error
    std::filesystem::remove(path_, ignored);
}

void CLogFile::OpenAt(const std::string& path) {
    enabled_ = 1;
    {
        std::lock_guard<std::mutex> hold(lock_);
        title_ = "kovra";
        path_ = path;
    }
    std::error_code ignored;  // removes a link itself, never what it points to
    std::filesystem::remove(path_, ignored);
}

int CLogFile::Write(const char* format, ...) {
    if (path_.empty()) return 0;
    if (!enabled_) return 1;
    if (!format) return 0;
    // Held until the file is closed, so that lines from several threads do not mix.
    std::lock_guard<std::mutex> hold(lock_);
    char message[kMaxMessage + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);  // cuts at kMaxMessage characters
    va_end(args);

    // Not through a link: another user's link in a shared folder must not redirect the writes.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    // After this succeeds the stream owns the descriptor and fclose closes both; when it fails the
    // descriptor must be closed by hand.
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        ::close(fd);
        return 0;
    }
    if (titleFlag_) std::fprintf(file, "%s : ", title_.c_str());
    if (timeStamps_) {
        char stamp[64] = "";
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // When strftime returns 0 the buffer's content is undefined, so it is emptied before it is
        // printed.
        if (!localtime_r(&now, &local) || std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local) == 0)
            stamp[0] = '\0';
        std::fprintf(file, "%s : ", stamp);
    }
    std::fprintf(file, "%s\n", message);
    std::fclose(file);
    return 1;
}

CLogFile& GetLog() {
    static CLogFile log;
    return log;
}
