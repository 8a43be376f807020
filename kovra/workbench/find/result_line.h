// Reading a line of the output window's panes as a place to jump to: a result of a search in
// files or a compiler message, "<path>(<line>)..." with an absolute path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace workbench {

struct ResultPlace {
    std::string path;
    int line = 0;  // 0 when the line gave no number

    bool operator==(const ResultPlace&) const = default;
};

// The file and line that a pane line names, or none when it names no existing file. The path
// may itself hold "(" (and even "(12)"): each "(" from the left ends a candidate path, and the
// first candidate that exists wins; a line without "(" is a path as a whole. Lines of any
// length are read. exists says whether a path names an existing file.
std::optional<ResultPlace> ParseResultLine(std::string_view text,
                                           const std::function<bool(const std::string&)>& exists);

// The same with the file system's answer: only a regular file (a FIFO would block the reader).
std::optional<ResultPlace> ParseResultLine(std::string_view text);

// What a double-click on a line of the Find or Build pane does: when the line names an
// existing file, open gets its path and line (0 when the line gave none) and the answer is
// true. The output window gives the line under the caret, whatever its length.
using OpenAtLine = std::function<void(const std::string& path, int line)>;
bool JumpToResultLine(std::string_view text, const OpenAtLine& open);

}  // namespace workbench
