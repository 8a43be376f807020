/*
 * Ties a folder on disk to the life of an object: the constructor creates it, the destructor
 * deletes it with all it holds, and paths are handed out as plain strings.
 */
#pragma once
// A folder of the test's own under the system's temporary folder, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        // The process id separates test programs running at once, the counter the folders within
        // one.
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("kovra-support-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // A test may have taken rights away from the folder, and without them its content could
        // not be removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a name inside the folder.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::string Path() const { return path_.string(); }

    static void Write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};
