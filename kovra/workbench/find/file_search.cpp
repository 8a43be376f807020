#include "kovra/workbench/find/file_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "kovra/support/cp1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kLow7 = kOnes * 0x7F;

// The top bit of each byte of word that is a carriage return, and no other bit.
std::uint64_t CarriageReturnBits(std::uint64_t word) {
    const std::uint64_t v = word ^ (kOnes * '\r');
    return ~(((v & kLow7) + kLow7) | v | kLow7);
}

// Removes every carriage return from data[from, end); returns the new end. Files with CR LF
// ends have one every line, so the bytes go eight at a time, a return taken out of the word
// by a shift, rather than a run per memmove.
std::size_t RemoveCarriageReturns(char* data, std::size_t from, std::size_t end) {
    char* cr = static_cast<char*>(std::memchr(data + from, '\r', end - from));
    if (!cr) return end;
    char* out = cr;
    const char* in = cr;
    const char* const stop = data + end;
    while (stop - in >= 8) {
        std::uint64_t word;
        std::memcpy(&word, in, 8);
        in += 8;
        const std::uint64_t returns = CarriageReturnBits(word);
        const std::uint64_t lowest = returns & (0 - returns);
        if (std::endian::native == std::endian::big || returns != lowest) {
            // Two returns in eight bytes (or a big-endian word): the bytes kept, one at a time.
            for (int i = 0; i < 8; ++i) {
                *out = in[i - 8];
                out += in[i - 8] != '\r';
            }
            continue;
        }
        // At most one return, at byte j (bits 8j..8j+7 of the word): the bytes above it move
        // down one. Without a return every byte stays; no branch either way.
        const std::uint64_t below = (lowest >> 7) - 1;
        word = (word & below) | ((word >> 8) & ~below);
        std::memcpy(out, &word, 8);
        out += 8 - (lowest != 0);
    }
    for (; in < stop; ++in) {
        *out = *in;
        out += *in != '\r';
    }
    return static_cast<std::size_t>(out - data);
}

// The line feeds of text. The compiler's own count widens every byte to a 64-bit sum; here
// sixteen byte-wide sums run for up to 255 rounds before they are added up.
std::size_t CountLineFeeds(std::string_view text) {
    std::size_t total = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (text.size() - i >= 16) {
        __m128i sums = _mm_setzero_si128();
        const std::size_t rounds = std::min<std::size_t>(255, (text.size() - i) / 16);
        for (std::size_t r = 0; r < rounds; ++r, i += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(chunk, lineFeed));  // a match is -1
        }
        const __m128i halves = _mm_sad_epu8(sums, _mm_setzero_si128());
        total += static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves)));
    }
#endif
    return total + static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), '\n'));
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

// Reads until count bytes are in or the file ends; the bytes read, or -1 on an error.
ssize_t ReadUpTo(int fd, char* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = read(fd, into + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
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
    // Windows-1252 (the jump maps it back), as is a piece of a line cut inside a character, and
    // a NUL of the line is shown as a blank.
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

    // The file is searched as the editor shows it: its bytes when all of them are UTF-8, else
    // its text read as Windows-1252. A file that the first read holds whole is judged from it;
    // a longer one is read through once before its lines are searched.
    const ssize_t first = ReadUpTo(file.get(), data, kReadSize);
    if (first < 0) return;
    bool utf8 = true;
    if (static_cast<std::size_t>(first) < kReadSize) {
        utf8 = IsValidUtf8(std::string_view(data, static_cast<std::size_t>(first)));
    } else {
        Utf8Check check;
        bool valid = check.Feed(std::string_view(data, kReadSize));
        // The rest goes through the room that the first read left free.
        char* const spare = data + kReadSize;
        for (ssize_t got; valid && (got = ReadUpTo(file.get(), spare, kCapacity - kReadSize)) > 0;)
            valid = check.Feed(std::string_view(spare, static_cast<std::size_t>(got)));
        utf8 = valid && check.Finish();
        if (lseek(file.get(), first, SEEK_SET) != first) return;
    }

    int lineNumber = 1;
    std::size_t used = 0;
    std::size_t lineStart = 0;  // start of the last (unfinished) line in the buffer
    bool atEnd = false;
    for (bool firstRead = true; !atEnd; firstRead = false) {
        const ssize_t got = firstRead ? first : ReadUpTo(file.get(), data + used, kReadSize);
        if (got < 0) return;
        atEnd = static_cast<std::size_t>(got) < kReadSize;
        const std::size_t kept = used;
        used = RemoveCarriageReturns(data, kept, used + static_cast<std::size_t>(got));
        used = CutLongLines(data, used, lineStart);

        // The block is every whole line; at the end of the file, also the last one.
        const std::size_t blockEnd = atEnd ? used : lineStart;
        if (blockEnd == 0) continue;
        // Lines are cut in the file's characters, one byte each in Windows-1252, before they
        // are read as the editor reads them.
        const std::string_view block(data, blockEnd);
        if (!utf8) decoded_ = ToUtf8FromCp1252(block);
        if (!SearchBlock(utf8 ? block : std::string_view(decoded_), path, lineNumber, atEnd)) return;
        std::memmove(data, data + blockEnd, used - blockEnd);
        used -= blockEnd;
        lineStart -= std::min(lineStart, blockEnd);
    }
}

bool FileSearch::SearchBlock(std::string_view block, const std::string& path, int& lineNumber, bool last) {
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
        lineNumber += static_cast<int>(CountLineFeeds(block.substr(counted, start - counted)));
        counted = start;
        ++matches_;
        output_.WriteLine(ResultLine(path, lineNumber, block.substr(start, end - start)));
        pos = end + 1;
        if (WasCancelled()) return false;
    }
    // After the file's last match no line number is needed.
    if (!last) lineNumber += static_cast<int>(CountLineFeeds(block.substr(counted)));
    return !WasCancelled();
}

}  // namespace workbench
