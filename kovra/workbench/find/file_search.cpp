#include "kovra/workbench/find/file_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "kovra/support/cp1252.h"

namespace workbench {

namespace {

constexpr std::size_t kReadSize = 256 * 1024;

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Removes every carriage return from data[from, end); returns the new end.
std::size_t RemoveCarriageReturns(char* data, std::size_t from, std::size_t end) {
    char* cr = static_cast<char*>(std::memchr(data + from, '\r', end - from));
    if (!cr) return end;
    char* out = cr;
    const char* in = cr + 1;
    const char* const stop = data + end;
    while (in < stop) {
        const char* next = static_cast<const char*>(std::memchr(in, '\r', static_cast<std::size_t>(stop - in)));
        const char* runEnd = next ? next : stop;
        std::memmove(out, in, static_cast<std::size_t>(runEnd - in));
        out += runEnd - in;
        in = runEnd + 1;
    }
    return static_cast<std::size_t>(out - data);
}

// Cuts every line longer than the longest line by putting a line feed after its first kMaxLine
// characters, so that the rest counts as the next line. Looks at data[lineStart, end) and
// returns the new end (the buffer has room for one more byte per kMaxLine); lineStart is where the line
// under way began and moves with the cuts.
std::size_t CutLongLines(char* data, std::size_t end, std::size_t& lineStart) {
    for (;;) {
        // A line of kMaxLine characters has its line feed at lineStart + kMaxLine at the latest;
        // the last line feed of that window starts the next line to look at.
        const std::size_t windowEnd = std::min(end, lineStart + FileSearch::kMaxLine + 1);
        const void* nl = memrchr(data + lineStart, '\n', windowEnd - lineStart);
        if (nl) {
            lineStart = static_cast<std::size_t>(static_cast<const char*>(nl) - data) + 1;
            if (windowEnd == end) return end;
            continue;
        }
        if (end - lineStart <= FileSearch::kMaxLine) return end;  // the line goes on in the next read
        const std::size_t cut = lineStart + FileSearch::kMaxLine;
        std::memmove(data + cut + 1, data + cut, end - cut);
        data[cut] = '\n';
        ++end;
        lineStart = cut + 1;
    }
}

}  // namespace

FileSearch::FileSearch(FindRequest request, const std::atomic<bool>& cancel, FindOutput& output)
    : request_(std::move(request)),
      cancel_(cancel),
      output_(output),
      matcher_(request_.text, request_.MatchCase(), request_.RegularExpression()),
      patterns_(SplitTypes(request_.types)) {}

std::vector<std::string> FileSearch::SplitTypes(const std::string& types) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= types.size()) {
        const std::size_t semi = types.find(';', start);
        const std::size_t end = semi == std::string::npos ? types.size() : semi;
        if (end > start) pieces.push_back(types.substr(start, end - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return pieces;
}

std::string FileSearch::ResultLine(const std::string& path, int lineNumber, std::string_view line) {
    // The pane takes UTF-8 text without NULs: a name that is no UTF-8 is shown read as
    // Windows-1252 (the jump maps it back), and a NUL of the line is shown as a blank.
    std::string text = ToUtf8FromUtf8OrCp1252(path);
    text += '(';
    text += std::to_string(lineNumber);
    text += "):";
    text += ToUtf8FromUtf8OrCp1252(line);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

void FileSearch::Run() {
    output_.WriteLine("Searching for '" + request_.text + "'...");
    matches_ = 0;
    std::string folder = request_.folder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    SearchFolder(folder);
    if (WasCancelled())
        output_.WriteLine("Canceled");
    else if (matches_ > 0)
        output_.WriteLine(std::to_string(matches_) + " occurrence(s) have been found.");
    else
        output_.WriteLine("Cannot find the string '" + request_.text + "'.");
}

void FileSearch::SearchFolder(const std::string& folder) {
    struct stat folderInfo {};
    if (stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) return;
    // A folder reached twice (a bind mount of its parent) is searched once.
    if (!visitedFolders_.emplace(folderInfo.st_dev, folderInfo.st_ino).second) return;

    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    dir.reset();

    // Each file once, under the first pattern that takes it.
    std::vector<bool> searched(names.size(), false);
    for (const std::string& pattern : patterns_) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (WasCancelled()) return;
            // A leading "." is matched by "*" as by any other character, so hidden files are searched.
            if (searched[i] || fnmatch(pattern.c_str(), names[i].c_str(), 0) != 0) continue;
            searched[i] = true;
            SearchFile(JoinPath(folder, names[i]));
            output_.Tick();
        }
        if (WasCancelled()) return;
    }

    if (!request_.SubFolders()) return;
    for (const std::string& name : names) {
        if (WasCancelled()) return;
        const std::string path = JoinPath(folder, name);
        struct stat info {};
        // A link is never followed into a folder: a link loop cannot repeat the search.
        if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) SearchFolder(path);
    }
}

void FileSearch::SearchFile(const std::string& path) {
    // Without blocking, so that a FIFO or a device that matched a pattern cannot hang the
    // search; only regular files are read.
    FileHandle file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return;
    struct stat info {};
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    // What stays between two reads is one unfinished line of at most kMaxLine characters; the
    // cuts of long lines add at most one byte per kMaxLine.
    constexpr std::size_t kCapacity = kReadSize + 2 * kMaxLine + 64;
    if (!buffer_) buffer_ = std::make_unique<char[]>(kCapacity);
    char* const data = buffer_.get();

    int lineNumber = 1;
    std::size_t used = 0;
    std::size_t lineStart = 0;  // start of the last (unfinished) line in the buffer
    bool atEnd = false;
    while (!atEnd) {
        const ssize_t got = read(file.get(), data + used, kReadSize);
        if (got < 0) return;
        atEnd = got == 0;
        const std::size_t kept = used;
        used = RemoveCarriageReturns(data, kept, used + static_cast<std::size_t>(got));
        used = CutLongLines(data, used, lineStart);

        // The block is every whole line; at the end of the file, also the last one.
        const std::size_t blockEnd = atEnd ? used : lineStart;
        if (blockEnd == 0) continue;
        if (!SearchBlock(std::string_view(data, blockEnd), path, lineNumber)) return;
        std::memmove(data, data + blockEnd, used - blockEnd);
        used -= blockEnd;
        lineStart -= std::min(lineStart, blockEnd);
    }
}

bool FileSearch::SearchBlock(std::string_view block, const std::string& path, int& lineNumber) {
    matcher_.SetBlock(block);
    std::size_t counted = 0;  // line numbers are counted up to here
    std::size_t pos = 0;
    while (pos < block.size()) {
        const std::size_t hit = matcher_.FindNext(pos);
        if (hit == LineMatcher::npos) break;
        std::size_t start = hit;
        while (start > pos && block[start - 1] != '\n') --start;
        const std::size_t nl = block.find('\n', hit);
        const std::size_t end = nl == std::string_view::npos ? block.size() : nl;
        lineNumber += static_cast<int>(std::count(block.begin() + counted, block.begin() + start, '\n'));
        counted = start;
        ++matches_;
        output_.WriteLine(ResultLine(path, lineNumber, block.substr(start, end - start)));
        pos = end + 1;
        if (WasCancelled()) return false;
    }
    lineNumber += static_cast<int>(std::count(block.begin() + counted, block.end(), '\n'));
    return !WasCancelled();
}

}  // namespace workbench
