/*
 * Answers questions about paths by asking the file system anew on each call, with nothing cached.
 * Most tests rest on StatusOf, which follows symbolic links. IsSameFile compares two paths, and
 * PathBelowFolder uses it on one parent folder after another.
 */
#include "kovra/support/path_tests.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "kovra/support/path_parts.h"
#include "kovra/support/text_case.h"

namespace fs = std::filesystem;

namespace {

// This overload reports errors through its argument and does not throw. A missing path, or a link
// that leads nowhere, comes back as "not found", which makes the tests below false.
fs::file_status StatusOf(const std::string& path) {
    std::error_code error;
    return fs::status(path, error);
}

}  // namespace

bool PathExists(const std::string& path) { return !path.empty() && fs::exists(StatusOf(path)); }
bool PathExistsCStr(const char* path) { return path && PathExists(path); }
bool IsDirectory(const std::string& path) { return !path.empty() && fs::is_directory(StatusOf(path)); }
bool DirExists(const std::string& path) { return IsDirectory(path); }
bool IsExistingFile(const std::string& path) { return PathExists(path) && !IsDirectory(path); }

bool IsReadOnlyFile(const std::string& path) {
    if (!PathExists(path)) return false;
    const bool ownerMayNotWrite = (StatusOf(path).permissions() & fs::perms::owner_write) == fs::perms::none;
    return ownerMayNotWrite || ::access(path.c_str(), W_OK) != 0;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return error ? a == b : same;
}

std::optional<std::string> PathBelowFolder(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty() || !PathExists(folder)) return std::nullopt;
    const fs::path file(path);
    for (fs::path parent = file.parent_path(); !parent.empty(); parent = parent.parent_path()) {
        // The nearest parent is tried first. For "/w/p/src/a.c" and the folder "/w/p", "/w/p/src"
        // does not match, "/w/p" does, and the result is "src/a.c".
        if (IsSameFile(parent.string(), folder)) return file.lexically_relative(parent).generic_string();
        // The root is its own parent, so without this the loop would never end for an absolute
        // path.
        if (parent == parent.parent_path()) break;
    }
    return std::nullopt;
}

bool FileExists(const std::string& path) { return IsExistingFile(path); }
bool IsAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool IsValidProjectPath(const char* path) {
    CPathParts parts;
    if (!parts.Split(path)) return false;
    // A bare "a.qen" has an empty directory part, which DirExists refuses, so the path must name
    // its folder. ".qen" alone has an empty file name.
    return EqualsNoCase(parts.GetExt(), ".qen") && !parts.GetFileName().empty() &&
           DirExists(parts.GetDrive() + parts.GetDir());
}
