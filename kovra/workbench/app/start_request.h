// What the command line asks of the start-up: a project to open, another file to open in an
// editor, or the verification suite. Plain text work, tested without a display.
#pragma once

#include <string>
#include <vector>

namespace workbench {

struct StartRequest {
    std::string projectPath;  // absolute
    std::string filePath;     // an existing file that is no project
    bool runTests = false;    // the token "bvt" (any letter case) and no file
};

// args without the program's name; currentFolder makes a relative project path absolute.
StartRequest ParseCommandLine(const std::vector<std::string>& args, const std::string& currentFolder);

// Once the symbol database was rebuilt, at most once every 30 seconds while idle.
class IdleRefreshClock {
public:
    static constexpr unsigned long kIntervalMs = 30000;
    // Whether the idle pass at that time refreshes; a clock that went backwards refreshes too.
    bool Due(unsigned long nowMs) const { return !done_ || nowMs < lastMs_ || nowMs - lastMs_ > kIntervalMs; }
    void Mark(unsigned long nowMs) {
        done_ = true;
        lastMs_ = nowMs;
    }

private:
    bool done_ = false;
    unsigned long lastMs_ = 0;
};

}  // namespace workbench
