// Where a line of the output window points: "path(line): text" as the Build pane's error lines
// and the find results write them. Plain text work, tested without a display.
#pragma once

#include <optional>
#include <string>

namespace workbench {

struct JumpTarget {
    std::string path;
    int line = 0;
};

// The file and line a line of output names; nothing when the line names none. Only a line
// that begins with an absolute path counts, so that ordinary messages with brackets do not.
std::optional<JumpTarget> ParseJumpLine(const std::string& text);

}  // namespace workbench
