#include "kovra/workbench/find/required_literal.h"

#include <cctype>
#include <optional>

namespace workbench {

namespace {

bool IsQuantifier(char c) { return c == '*' || c == '+' || c == '?' || c == '{'; }

// The end of a counted repeat "{n}", "{n,}" or "{n,m}" that starts at from, or nothing when
// the brace is not one (the engine would then read it as a plain brace; giving up is simpler).
std::optional<std::size_t> RepeatEnd(std::string_view text, std::size_t from) {
    std::size_t i = from + 1;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i > start;
    };
    if (!digits()) return std::nullopt;
    if (i < text.size() && text[i] == ',') {
        ++i;
        digits();
    }
    if (i >= text.size() || text[i] != '}') return std::nullopt;
    return i + 1;
}

// The end of a bracket class that starts at from, or nothing when it does not close.
std::optional<std::size_t> ClassEnd(std::string_view text, std::size_t from) {
    std::size_t i = from + 1;
    if (i < text.size() && text[i] == '^') ++i;
    if (i < text.size() && text[i] == ']') ++i;  // a leading "]" is a member
    while (i < text.size()) {
        if (text[i] == '\\') {
            i += 2;
        } else if (text[i] == '[' && i + 1 < text.size() && text[i + 1] == ':') {
            const std::size_t close = text.find(":]", i + 2);
            if (close == std::string_view::npos) return std::nullopt;
            i = close + 2;
        } else if (text[i] == ']') {
            return i + 1;
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

// The end of a group that starts at from, with its nested groups, classes and escapes.
std::optional<std::size_t> GroupEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (c == '[') {
            const auto end = ClassEnd(text, i);
            if (!end) return std::nullopt;
            i = *end;
            continue;
        }
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return i + 1;
        ++i;
    }
    return std::nullopt;
}

// Escapes of one letter that stand for a class or a zero-width test and carry nothing after.
bool IsShortEscape(char c) {
    switch (c) {
        case 'd': case 'D': case 'w': case 'W': case 's': case 'S': case 'b': case 'B': case 'A': case 'z':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string RequiredLiteral(std::string_view text, bool matchCase) {
    std::string best, run;
    const auto endRun = [&] {
        if (run.size() > best.size()) best = run;
        run.clear();
    };
    bool afterQuantifier = false;  // a quantifier on a quantifier is left to the engine
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsQuantifier(c)) {
            if (afterQuantifier || i == 0) return {};
            std::size_t next = i + 1;
            if (c == '{') {
                const auto end = RepeatEnd(text, i);
                if (!end) return {};
                next = *end;
            }
            // "x+" holds x once; "x*", "x?" and "x{0}" may hold none. The quantified piece
            // is the run's last character (a class or group already ended the run).
            if (c != '+' && !run.empty()) run.pop_back();
            endRun();
            afterQuantifier = true;
            i = next;
            continue;
        }
        afterQuantifier = false;
        if (c == '|') return {};  // either side may match alone
        if (c == '(' && i + 1 < text.size() && text[i + 1] == '?') return {};  // flags may change case
        if (c == '(' || c == '[') {
            const auto end = c == '(' ? GroupEnd(text, i) : ClassEnd(text, i);
            if (!end) return {};
            endRun();
            i = *end;
            continue;
        }
        if (c == ')') return {};
        if (c == '.' || c == '^' || c == '$') {
            endRun();
            ++i;
            continue;
        }
        char literal = c;
        std::size_t next = i + 1;
        if (c == '\\') {
            if (next >= text.size()) return {};
            const auto escaped = static_cast<unsigned char>(text[next]);
            if (IsShortEscape(text[next])) {
                endRun();
                i = next + 1;
                continue;
            }
            // Other escapes of letters and digits carry codes or names; give up on them.
            if (std::isalnum(escaped) || escaped >= 0x80) return {};
            literal = text[next];
            ++next;
        }
        const auto byte = static_cast<unsigned char>(literal);
        if (!matchCase && (byte >= 0x80 || std::tolower(byte) == 'k' || std::tolower(byte) == 's')) {
            // Case folding reaches beyond ASCII, which the lower-cased copy does not follow: also
            // from "k" to the Kelvin sign and from "s" to the long s.
            endRun();
            i = next;
            continue;
        }
        run.push_back(matchCase ? literal : static_cast<char>(std::tolower(byte)));
        i = next;
    }
    endRun();
    return best;
}

}  // namespace workbench
