#include "kovra/workbench/find/result_line.h"

#include <limits>

#include "kovra/support/cp1252.h"
#include "kovra/support/openable_file.h"

namespace workbench {

namespace {

// The line number right after a "(": its run of decimal digits; 0 when there is none.
int LineNumberAt(std::string_view text, std::size_t pos) {
    long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        if (value > std::numeric_limits<int>::max()) return 0;
        ++pos;
    }
    return static_cast<int>(value);
}

// The file a shown path stands for: the path itself, or the name that is no UTF-8 which the
// search showed read as Windows-1252.
std::optional<std::string> ExistingFile(std::string shown, const std::function<bool(const std::string&)>& exists) {
    if (exists(shown)) return shown;
    auto bytes = ToCp1252FromUtf8(shown);
    if (bytes && *bytes != shown && !IsValidUtf8(*bytes) && exists(*bytes)) return bytes;
    return std::nullopt;
}

}  // namespace

std::optional<ResultPlace> ParseResultLine(std::string_view text,
                                           const std::function<bool(const std::string&)>& exists) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (text.size() < 2 || text.front() != '/') return std::nullopt;
    for (std::size_t paren = text.find('(', 1); paren != std::string_view::npos; paren = text.find('(', paren + 1)) {
        if (auto path = ExistingFile(std::string(text.substr(0, paren)), exists))
            return ResultPlace{std::move(*path), LineNumberAt(text, paren + 1)};
    }
    if (auto whole = ExistingFile(std::string(text), exists)) return ResultPlace{std::move(*whole), 0};
    return std::nullopt;
}

std::optional<ResultPlace> ParseResultLine(std::string_view text) {
    return ParseResultLine(text, [](const std::string& path) { return IsOpenableRegularFile(path); });
}

bool JumpToResultLine(std::string_view text, const OpenAtLine& open) {
    const auto place = ParseResultLine(text);
    if (!place) return false;
    open(place->path, place->line);
    return true;
}

}  // namespace workbench
