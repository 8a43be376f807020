#pragma once
// The program's diagnostic log: short printf-style lines appended to a file beside the program,
// which is opened and closed for every line so that nothing is lost when the program ends.
#include <atomic>
#include <mutex>
#include <string>

class CLogFile {
public:
    static constexpr int kMaxMessage = 2999;  // longer messages are cut

    // Enables the log on `fileName` in the program's folder and deletes an old file there.
    void Open(const std::string& fileName);
    // Enables the log on the file at that path (the per-user state folder) and deletes an old
    // file there. The file is never reached through a symbolic link.
    void OpenAt(const std::string& path);
    void Enable(int enabled) { enabled_ = enabled; }
    void SetTimeStamps(int on) { timeStamps_ = on; }
    void SetTitleFlag(int on) { titleFlag_ = on; }

    // Appends one line. Returns 0 when the log was never opened, the format is null or the
    // file cannot be opened; 1 otherwise (also when the log is switched off). Paths and other
    // outside texts go in as arguments, never as the format.
    int Write(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const std::string& Path() const { return path_; }
    const std::string& Title() const { return title_; }

private:
    std::mutex lock_;
    std::string title_;
    std::string path_;
    std::atomic<int> enabled_{0};
    std::atomic<int> timeStamps_{0};
    std::atomic<int> titleFlag_{0};
};

// The program's one log.
CLogFile& GetLog();
