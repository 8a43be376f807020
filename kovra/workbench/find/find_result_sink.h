// Where the result lines of a search in files go: the Find pane of the output window
// implements it. Called on the user-interface thread only, with lines in batches; each line
// comes without its line feed.
#pragma once

#include <string>
#include <vector>

namespace workbench {

class FindResultSink {
public:
    virtual ~FindResultSink() = default;
    // Empties the pane before a new search.
    virtual void Clear() = 0;
    virtual void AppendLines(std::vector<std::string> lines) = 0;
};

}  // namespace workbench
