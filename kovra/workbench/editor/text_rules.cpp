/*
 * Pure functions on text, paths and scroll positions, which keep no state between calls.
 */
#include "kovra/workbench/editor/text_rules.h"

#include <algorithm>

namespace workbench {

namespace {

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Widens from the offset in both directions, so a caret just behind a word still finds it: in "int
// x1;" offset 5 or 6 gives "x1". Between two blanks the result is empty.
std::string WordAtOffset(std::string_view text, int offset) {
    if (offset <= 0) return {};
    const size_t at = std::min(static_cast<size_t>(offset), text.size());
    size_t begin = at;
    while (begin > 0 && IsWordChar(text[begin - 1])) --begin;
    if (begin < text.size() && text[begin] >= '0' && text[begin] <= '9') return {};
    size_t end = at;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    return std::string(text.substr(begin, end - begin));
}

std::string EditorTextFromFile(std::string_view fileText) {
    std::string out;
    // The one extra byte is for the line feed a last line may lack.
    out.reserve(fileText.size() + 1);
    size_t start = 0;
    while (start < fileText.size()) {
        size_t end = fileText.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = fileText.size();
        size_t lineEnd = end;
        // Only a carriage return right before a line feed goes; others stay in the text. "a\r\nb"
        // becomes "a\nb\n", and an empty file stays empty.
        if (!last && lineEnd > start && fileText[lineEnd - 1] == '\r') --lineEnd;
        out.append(fileText.substr(start, lineEnd - start));
        out += '\n';
        start = end + 1;
    }
    return out;
}

bool HasExtension(std::string_view path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    const std::string_view end = path.substr(path.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        // Folds ASCII letters only, so the result does not depend on the locale.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

int WheelTargetLine(int firstLine, int maxFirstLine, int delta, int linesPerNotch) {
    if (linesPerNotch <= 0) linesPerNotch = 3;
    const int lines = (delta < 0 ? -delta : delta) / 120 * linesPerNotch;
    const int target = delta > 0 ? firstLine - lines : firstLine + lines;
    return std::clamp(target, 0, std::max(0, maxFirstLine));
}

}  // namespace workbench
