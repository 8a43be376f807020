#include "kovra/workbench/editor/outline_parser.h"

#include <algorithm>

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

// The line of an offset, by binary search over the line starts.
int LineOf(const std::vector<int>& lineStarts, int offset) {
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    return static_cast<int>(it - lineStarts.begin()) - 1;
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
        }};
    return definition;
}

CKovraOutlineParser::CKovraOutlineParser(const OutlineDefinition& definition) : definition_(definition) {
    for (const auto& e : definition_.escapes) firstChars_[static_cast<unsigned char>(e[0])] = true;
    for (const auto& b : definition_.blocks) {
        if (!b.start.empty()) firstChars_[static_cast<unsigned char>(b.start[0])] = true;
        if (b.nested && !b.end.empty()) firstChars_[static_cast<unsigned char>(b.end[0])] = true;
    }
}

void CKovraOutlineParser::CaptureName(std::string_view text, const OutlineBlock& block, size_t after) {
    if (block.replace.find('%') == std::string::npos) return;
    const size_t lineEnd = text.find('\n', after);
    if (lineEnd == std::string_view::npos) return;
    std::string_view rest = text.substr(after, lineEnd - after);
    if (!block.nested && !block.end.empty()) {
        const size_t close = rest.find(block.end);
        if (close != std::string_view::npos) rest = rest.substr(0, close);
    }
    names_.push_back(Trim(rest));
}

std::string CKovraOutlineParser::TakeName(const OutlineBlock& block) {
    std::string text = block.replace;
    const size_t percent = text.find('%');
    if (percent == std::string::npos) return text;
    std::string name;
    if (!names_.empty()) {
        name = std::move(names_.back());
        names_.pop_back();
    }
    return text.replace(percent, 1, name);
}

OutlineLexeme CKovraOutlineParser::FindNextLexeme(std::string_view text, int offset, int limit) {
    const size_t size = text.size();
    const size_t stop = std::min(size, static_cast<size_t>(std::max(limit, 0)));
    size_t at = static_cast<size_t>(std::max(offset, 0));
    while (at < stop) {
        if (!firstChars_[static_cast<unsigned char>(text[at])]) {
            ++at;
            continue;
        }
        bool escaped = false;
        for (const auto& e : definition_.escapes) {
            if (StartsWith(text, at, e)) {
                at += e.size();
                escaped = true;
                break;
            }
        }
        if (escaped) continue;
        for (size_t index = 0; index < definition_.blocks.size(); ++index) {
            const OutlineBlock& block = definition_.blocks[index];
            if (block.nested) {
                if (StartsWith(text, at, block.start)) {
                    CaptureName(text, block, at + block.start.size());
                    return {LexemeKind::Start, static_cast<int>(index), static_cast<int>(at),
                            static_cast<int>(at + block.start.size())};
                }
                if (StartsWith(text, at, block.end)) {
                    return {LexemeKind::End, static_cast<int>(index), static_cast<int>(at),
                            static_cast<int>(at + block.end.size())};
                }
                continue;
            }
            if (!StartsWith(text, at, block.start)) continue;
            const size_t open = at;
            size_t pos = at + block.start.size();
            if (block.end.empty()) {
                // A block without an end only hides its opening text from the other blocks.
                if (block.ignore) continue;
                return {LexemeKind::Complete, static_cast<int>(index), static_cast<int>(open), static_cast<int>(pos)};
            }
            const bool braces = block.start == "{";
            int depth = 1;
            bool found = false;
            while (pos < size) {
                bool skipped = false;
                for (const auto& e : definition_.escapes) {
                    if (StartsWith(text, pos, e)) {
                        pos += e.size();
                        skipped = true;
                        break;
                    }
                }
                if (skipped) continue;
                // A brace inside a string literal is text: counting it would leave every block
                // from there to the end of the file unclosed.
                if (braces && text[pos] == '"') {
                    size_t close = pos + 1;
                    while (close < size && text[close] != '"') close += (text[close] == '\\') ? 2 : 1;
                    if (close < size) {
                        pos = close + 1;
                        continue;
                    }
                }
                if (braces && text[pos] == '{') {
                    ++depth;
                    ++pos;
                    continue;
                }
                if (StartsWith(text, pos, block.end)) {
                    if (depth == 1) {
                        found = true;
                        break;
                    }
                    --depth;
                    pos += block.end.size();
                    continue;
                }
                ++pos;
            }
            if (!found && block.ignore) continue;
            CaptureName(text, block, open + block.start.size());
            size_t end = size;
            if (found) end = pos + (block.end == "\n" ? 0 : block.end.size());
            return {LexemeKind::Complete, static_cast<int>(index), static_cast<int>(open), static_cast<int>(end)};
        }
        ++at;
    }
    return {LexemeKind::EndOfText, -1, static_cast<int>(stop), static_cast<int>(stop)};
}

std::vector<OutlineNode> CKovraOutlineParser::Parse(std::string_view text) {
    names_.clear();
    std::vector<OutlineNode> nodes;
    std::vector<size_t> open;  // nodes of nesting blocks still waiting for their end
    const int size = static_cast<int>(text.size());
    int offset = 0;
    while (offset < size) {
        const OutlineLexeme lexeme = FindNextLexeme(text, offset, size);
        if (lexeme.kind == LexemeKind::EndOfText) break;
        const OutlineBlock& block = definition_.blocks[static_cast<size_t>(lexeme.block)];
        switch (lexeme.kind) {
        case LexemeKind::Complete:
            // String literals only hide their text from the other blocks; they never fold.
            if (!block.ignore) nodes.push_back({lexeme.block, lexeme.start, lexeme.end, TakeName(block)});
            // Blocks inside braces fold too; strings and comments hold none.
            offset = block.start == "{" ? lexeme.start + static_cast<int>(block.start.size()) : lexeme.end;
            break;
        case LexemeKind::Start:
            open.push_back(nodes.size());
            nodes.push_back({lexeme.block, lexeme.start, size, TakeName(block)});
            offset = lexeme.end;
            break;
        case LexemeKind::End:
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (nodes[*it].block == lexeme.block) {
                    nodes[*it].end = lexeme.end;
                    open.erase(std::next(it).base());
                    break;
                }
            }
            offset = lexeme.end;
            break;
        case LexemeKind::EndOfText:
            break;
        }
        if (offset <= lexeme.start) offset = lexeme.start + 1;
    }
    std::stable_sort(nodes.begin(), nodes.end(), [](const OutlineNode& a, const OutlineNode& b) { return a.start < b.start; });
    return nodes;
}

FoldLevels ComputeFoldLevels(const std::vector<OutlineNode>& nodes, const std::vector<int>& lineStarts) {
    const size_t lines = lineStarts.size();
    FoldLevels levels;
    levels.depth.assign(lines, 0);
    levels.header.assign(lines, 0);
    if (lines == 0) return levels;
    std::vector<int> delta(lines + 1, 0);
    for (const OutlineNode& node : nodes) {
        const int first = LineOf(lineStarts, node.start);
        const int last = LineOf(lineStarts, std::max(node.start, node.end - 1));
        if (first < 0 || last <= first) continue;
        levels.header[static_cast<size_t>(first)] = 1;
        ++delta[static_cast<size_t>(first) + 1];
        --delta[static_cast<size_t>(last) + 1];
    }
    int depth = 0;
    for (size_t i = 0; i < lines; ++i) {
        depth += delta[i];
        levels.depth[i] = depth;
    }
    return levels;
}

}  // namespace workbench
