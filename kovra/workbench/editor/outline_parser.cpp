#include "kovra/workbench/editor/outline_parser.h"

#include <algorithm>
#include <cassert>

namespace workbench {

namespace {

bool StartsWith(std::string_view text, size_t at, std::string_view what) {
    return !what.empty() && text.size() - at >= what.size() && text.compare(at, what.size(), what) == 0;
}

std::string Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

const OutlineDefinition& SourceOutlineDefinition() {
    static const OutlineDefinition definition{
        {"\\\""},
        {
            {"\\\"", "", "", false, true},
            {"\"", "\"", "\"\"", false, true},
            {"{", "}", "...", false, false},
            {"#if", "#endif", "#if %", true, false},
            {"/*", "*/", "/* % */", false, false},
            // Character literals and line comments hide what they hold as string literals do,
            // so that a brace or a comment start in them folds nothing. They come last, so the
            // blocks above keep their places.
            {"'", "'", "''", false, true},
            {"//", "\n", "", false, true},
        }};
    return definition;
}

CKovraOutlineParser::CKovraOutlineParser(const OutlineDefinition& definition) : definition_(definition) {
    assert(definition_.blocks.size() <= OutlineState::kMaxBlocks);
    for (const auto& e : definition_.escapes) firstChars_[static_cast<unsigned char>(e[0])] = true;
    for (const auto& b : definition_.blocks) {
        // A block that has no end only hides its opening text from the others; one that ignores
        // its text hides the text; braces and nesting blocks are counted; the others (comments)
        // span lines until their end.
        if (b.end.empty()) {
            roles_.push_back(Role::Skip);
        } else if (b.ignore) {
            roles_.push_back(Role::Hidden);
        } else if (b.nested || b.start == "{") {
            roles_.push_back(Role::Counted);
        } else {
            roles_.push_back(Role::Spanning);
        }
        if (!b.start.empty()) firstChars_[static_cast<unsigned char>(b.start[0])] = true;
        if (roles_.back() == Role::Counted && !b.end.empty()) firstChars_[static_cast<unsigned char>(b.end[0])] = true;
    }
}

template <typename OnOpen, typename OnClose>
void CKovraOutlineParser::Scan(std::string_view line, OutlineState& state, OnOpen&& onOpen, OnClose&& onClose) const {
    const size_t size = line.size();
    size_t at = 0;
    while (at < size) {
        if (state.inside >= 0) {
            const std::string& end = definition_.blocks[static_cast<size_t>(state.inside)].end;
            const size_t found = line.find(end, at);
            if (found == std::string_view::npos) return;
            at = found + end.size();
            onClose(state.inside);
            state.inside = -1;
            continue;
        }
        if (!firstChars_[static_cast<unsigned char>(line[at])]) {
            ++at;
            continue;
        }
        bool matched = false;
        for (const auto& e : definition_.escapes) {
            if (StartsWith(line, at, e)) {
                at += e.size();
                matched = true;
                break;
            }
        }
        for (size_t index = 0; !matched && index < definition_.blocks.size(); ++index) {
            const OutlineBlock& block = definition_.blocks[index];
            const int id = static_cast<int>(index);
            switch (roles_[index]) {
            case Role::Skip:
                break;
            case Role::Hidden:
                if (StartsWith(line, at, block.start) && block.end == "\n") {
                    // Hidden to the end of the line.
                    at = size;
                    matched = true;
                } else if (StartsWith(line, at, block.start)) {
                    // Hidden up to its end on this line (a backslash escapes what follows it);
                    // without an end there, the opening text is only a character.
                    size_t close = at + block.start.size();
                    while (close < size && !StartsWith(line, close, block.end)) close += line[close] == '\\' ? 2 : 1;
                    if (close < size) {
                        at = close + block.end.size();
                        matched = true;
                    }
                }
                break;
            case Role::Counted:
                if (StartsWith(line, at, block.start)) {
                    ++state.open[index];
                    onOpen(id, static_cast<int>(at));
                    at += block.start.size();
                    matched = true;
                } else if (StartsWith(line, at, block.end)) {
                    // An end without an open block is only text.
                    if (state.open[index] > 0) {
                        --state.open[index];
                        onClose(id);
                    }
                    at += block.end.size();
                    matched = true;
                }
                break;
            case Role::Spanning:
                if (StartsWith(line, at, block.start)) {
                    state.inside = id;
                    onOpen(id, static_cast<int>(at));
                    at += block.start.size();
                    matched = true;
                }
                break;
            }
        }
        if (!matched) ++at;
    }
}

LineOutline CKovraOutlineParser::ParseLine(std::string_view line, OutlineState& state) const {
    LineOutline outline;
    for (const int count : state.open) outline.depth += count;
    if (state.inside >= 0) ++outline.depth;
    // A block begun on this line is still open at its end when a count ends above the lowest it
    // fell to on the line, or a spanning block opened here is still awaiting its end.
    std::array<int, OutlineState::kMaxBlocks> lowest = state.open;
    bool spanningHere = false;
    Scan(
        line, state, [&](int block, int) { spanningHere = block == state.inside || spanningHere; },
        [&](int block) {
            if (block == state.inside) {
                spanningHere = false;
                return;
            }
            const auto index = static_cast<size_t>(block);
            lowest[index] = std::min(lowest[index], state.open[index]);
        });
    for (size_t i = 0; i < state.open.size(); ++i)
        if (state.open[i] > lowest[i]) outline.header = true;
    if (spanningHere && state.inside >= 0) outline.header = true;
    return outline;
}

std::string CKovraOutlineParser::FoldText(std::string_view line, OutlineState state, bool lineFeedFollows) const {
    // The blocks opened on the line, closed again in last-opened-first order per kind.
    std::vector<Opened> opened;
    Scan(
        line, state, [&](int block, int at) { opened.push_back({block, at}); },
        [&](int block) {
            for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
                if (it->block == block) {
                    opened.erase(std::next(it).base());
                    return;
                }
            }
        });
    if (opened.empty()) return {};
    const Opened& first = opened.front();
    const OutlineBlock& block = definition_.blocks[static_cast<size_t>(first.block)];
    std::string text = block.replace;
    const size_t percent = text.find('%');
    if (percent == std::string::npos) return text;
    std::string name;
    if (lineFeedFollows) name = Trim(line.substr(static_cast<size_t>(first.at) + block.start.size()));
    return text.replace(percent, 1, name);
}

std::vector<LineOutline> OutlineLines(std::string_view text) {
    const CKovraOutlineParser parser;
    OutlineState state;
    std::vector<LineOutline> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(parser.ParseLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), state));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace workbench
