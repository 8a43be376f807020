// A scratch folder tree for the find tests, removed with the fixture.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// Owns one folder under the system's temporary path from construction to destruction.
class FindTree {
public:
    FindTree() {
        // mkdtemp writes the unique ending over the X letters in place, so it needs a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "kovra-find-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    ~FindTree() {
        // With an error code a failed removal does not throw out of the destructor, which would
        // end the test program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    FindTree(const FindTree&) = delete;
    FindTree& operator=(const FindTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        // An output stream creates the file but not its folders.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};
