/*
 * Creates files and folders, reads a file as text and copies folder trees. CopyFolder makes the
 * destination, lets Walk record the whole tree in a FolderPlan, makes the planned folders and then
 * sends the files one by one through CopyFileLogged. Copied paths and summaries go to the shared
 * log from GetLog. A failed file copy is thrown, not returned, and ends CopyFolder part way, with
 * the files copied before it left in place.
 */
#include "kovra/support/file_ops.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "kovra/support/file_read.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_tests.h"

namespace fs = std::filesystem;

bool CreateEmptyFile(const std::string& path) {
    { std::ofstream file(path, std::ios::binary | std::ios::trunc); }
    return PathExists(path);
}

bool CreateFolderPath(const std::string& pathIn) {
    std::string path = pathIn;
    // The root keeps its one "/", as a drive keeps its root: it is a folder that exists.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) return false;
    if (PathExists(path)) {
        if (IsDirectory(path)) return true;
        errno = EEXIST;
        return false;
    }
    bool parentMade = true;
    const std::size_t slash = path.rfind('/');
    // Parents are made first: "a/b/c" recurses to "a/b" and then "a", stopping early at a folder
    // that exists. For "/a" the slash is at 0 and the parent is the root, which needs no call.
    if (slash != std::string::npos && slash > 0) parentMade = CreateFolderPath(path.substr(0, slash));
    const bool made = ::mkdir(path.c_str(), 0777) == 0;
    return parentMade && made;
}

bool ReadFileToString(const std::string& path, std::string& text) {
    FileReadResult read = ReadRegularFile(path, kMaxSourceFileBytes);
    // The caller's text is assigned only after a successful read, so on failure it keeps what it
    // held.
    if (!read.ok) {
        std::printf("%s\n", read.error.c_str());
        return false;
    }
    const std::size_t zero = read.bytes.find('\0');
    if (zero != std::string::npos) read.bytes.resize(zero);
    text = std::move(read.bytes);
    return true;
}

void CopyFileLogged(const std::string& source, const std::string& destination) {
    // Logged before the copy, so that an open log shows the pair that failed; the exception does
    // not name it.
    GetLog().Write("%s %s", source.c_str(), destination.c_str());
    std::error_code error;
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    if (error) throw std::runtime_error("failed to copy");
}

namespace {

struct FolderPlan {
    std::vector<std::pair<std::string, std::string>> folders;  // source, destination; parents first
    std::map<std::string, std::string> files;                  // source path -> destination path
};

// Adds the content of one folder to the plan, subfolders before files. destDir must end in "/",
// because names are simply appended: with "out/", the subfolder "src/a" becomes "out/a", and the
// recursion passes "out/a/".
void Walk(const std::string& sourceDir, const std::string& destDir, FolderPlan& plan) {
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(sourceDir, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end());  // the listing's own order differs from run to run
    for (const auto& entry : entries) {
        if (!entry.is_directory(error)) continue;
        // A destination folder is named like its source folder, with no separator at the end.
        const std::string dest = destDir + entry.path().filename().string();
        plan.folders.emplace_back(entry.path().string(), dest);
        Walk(entry.path().string(), dest + "/", plan);
    }
    for (const auto& entry : entries) {
        if (entry.is_directory(error)) continue;
        plan.files.emplace(entry.path().string(), destDir + entry.path().filename().string());
    }
}

}  // namespace

bool CopyFolder(const std::string& source, const std::string& destination) {
    if (!IsDirectory(destination) && ::mkdir(destination.c_str(), 0777) != 0) return false;
    std::string dest = destination;
    if (dest.empty() || dest.back() != '/') dest += '/';

    FolderPlan plan;
    // The tree is listed in full before the first copy, so files copied into a destination inside
    // the source are not picked up again.
    Walk(source, dest, plan);
    // A parent stands before its children in the plan, so it is made before them. For a folder
    // that exists already mkdir fails, and the copy goes on.
    for (const auto& [from, to] : plan.folders) ::mkdir(to.c_str(), 0777);

    CLogFile& log = GetLog();
    log.Write("Source -> Destination Files");
    for (const auto& [from, to] : plan.files) CopyFileLogged(from, to);
    log.Write("Source Dirs");
    for (const auto& [from, to] : plan.folders) log.Write("%s", from.c_str());
    log.Write("Destination Dirs");
    for (const auto& [from, to] : plan.folders) log.Write("%s", to.c_str());
    return true;
}
