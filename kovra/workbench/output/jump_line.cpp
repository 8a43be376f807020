/*
 * Finds the file and line number in an output line such as "/src/a.c(12): error" by trying each
 * "(" in turn.
 */
#include "kovra/workbench/output/jump_line.h"

#include <cctype>

namespace workbench {

std::optional<JumpTarget> ParseJumpLine(const std::string& text) {
    if (text.empty() || text[0] != '/') return std::nullopt;
    // The last "(digits" before the first "):" or ")" that ends the place.
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        std::size_t at = open + 1;
        int line = 0;
        std::size_t digits = 0;
        // Nine digits at most keep the number within an int; a tenth fails the ")" test below.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < 9) {
            line = line * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) continue;
        while (at < text.size() && text[at] == ' ') ++at;
        if (at < text.size() && text[at] == ')' && open > 1) return JumpTarget{text.substr(0, open), line};
    }
    return std::nullopt;
}

}  // namespace workbench
