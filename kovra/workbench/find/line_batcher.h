// Collects result lines on the worker thread and hands them on in batches, so that the
// user-interface thread gets a few calls a second instead of one per line.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kovra/workbench/find/file_search.h"

namespace workbench {

class LineBatcher : public FindOutput {
public:
    using Deliver = std::function<void(std::vector<std::string>)>;

    LineBatcher(Deliver deliver, std::size_t maxLines = 500,
                std::chrono::milliseconds maxDelay = std::chrono::milliseconds(100));
    // Hands on what is left.
    ~LineBatcher() override;

    void WriteLine(std::string line) override;
    // Hands on the lines held back once they have waited long enough.
    void Tick() override;
    void Flush();

private:
    Deliver deliver_;
    std::size_t maxLines_;
    std::chrono::milliseconds maxDelay_;
    std::vector<std::string> lines_;
    std::chrono::steady_clock::time_point firstLine_;
};

}  // namespace workbench
