// The search in files itself, without windows: walks a folder tree, reads every regular file
// whose name fits one of the patterns once, and writes the result lines to an output. A file
// is searched as the editor reads it: as UTF-8 when all of it is, else as Windows-1252. It runs
// on the worker thread; the cancel flag is the only thing it shares.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kovra/workbench/find/find_request.h"
#include "kovra/workbench/find/line_matcher.h"

namespace workbench {

// Where the search writes its lines (each without its line feed).
class FindOutput {
public:
    virtual ~FindOutput() = default;
    virtual void WriteLine(std::string line) = 0;
    // Called after each file, so that lines held back for a batch do not wait for the next find.
    virtual void Tick() {}
};

class FileSearch {
public:
    // The longest line; a longer line ends there and the rest counts as the next line.
    static constexpr std::size_t kMaxLine = 65535;

    FileSearch(FindRequest request, const std::atomic<bool>& cancel, FindOutput& output);

    // The whole search: the opening line, the tree, the closing line.
    void Run();

    int GetMatchCount() const { return matches_; }
    bool WasCancelled() const { return cancel_.load(std::memory_order_relaxed); }

    // The pattern pieces of a file-type text: split at ";" and used as they stand.
    static std::vector<std::string> SplitTypes(const std::string& types);
    // The result line of one matching line.
    static std::string ResultLine(const std::string& path, int lineNumber, std::string_view line);

private:
    void SearchFolder(const std::string& folder);
    void SearchFile(const std::string& path);
    // Reports the matching lines of a block of whole lines (the file's last block when last);
    // false once cancelled.
    bool SearchBlock(std::string_view block, const std::string& path, int& lineNumber, bool last);

    const FindRequest request_;
    const std::atomic<bool>& cancel_;
    FindOutput& output_;
    LineMatcher matcher_;
    std::vector<std::string> patterns_;
    int matches_ = 0;
    std::set<std::pair<unsigned long, unsigned long>> visitedFolders_;  // device and inode
    std::unique_ptr<char[]> buffer_;  // the read buffer, kept from file to file
    std::string decoded_;             // a block of a Windows-1252 file as UTF-8
};

}  // namespace workbench
