// The outline parser of the source language: finds the foldable blocks (braces, "#if" ...
// "#endif", block comments) line by line, and the text a folded block shows. A line's outline
// depends only on its text and on what is open at its start (the state), so that after an edit
// only the lines from the edited one to where the state is the same as before are parsed again.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

struct OutlineBlock {
    std::string start;
    std::string end;      // empty: the block has no end (an escape); "\n": it ends with its line
    std::string replace;  // shown for a folded block; "%" stands for the captured name
    bool nested = false;  // separate start and end lexemes that nest
    bool ignore = false;  // text that only hides what it holds (a string literal); never folds
};

struct OutlineDefinition {
    std::vector<std::string> escapes;
    std::vector<OutlineBlock> blocks;
};

// The source language's outline definition.
const OutlineDefinition& SourceOutlineDefinition();

// What is open at the start of a line: how many blocks of each counted kind (braces, "#if"),
// and the spanning block (a comment) the line starts inside, if any.
struct OutlineState {
    static constexpr size_t kMaxBlocks = 8;
    std::array<int, kMaxBlocks> open{};
    int inside = -1;  // index of the block whose end is awaited; -1 for none
    bool operator==(const OutlineState&) const = default;
};

// A line's fold: its depth (how many blocks that began on earlier lines are still open at its
// start) and whether a block that begins on it runs on past its end.
struct LineOutline {
    int depth = 0;
    bool header = false;
    bool operator==(const LineOutline&) const = default;
};

class CKovraOutlineParser {
public:
    explicit CKovraOutlineParser(const OutlineDefinition& definition = SourceOutlineDefinition());

    // The outline of one line (its text without the line feed) that starts in state; state
    // becomes the state at the start of the next line. A string literal ends on its own line: a
    // quote without a partner there hides nothing.
    LineOutline ParseLine(std::string_view line, OutlineState& state) const;

    // The text the first block that begins on the line and runs on past it shows when folded
    // (its replace text, "%" standing for the rest of the line after the opening text, trimmed;
    // nothing is captured on a last line without a line feed); empty when no block does.
    std::string FoldText(std::string_view line, OutlineState state, bool lineFeedFollows = true) const;

private:
    enum class Role : char { Skip, Hidden, Counted, Spanning };
    struct Opened {
        int block;
        int at;
    };
    template <typename OnOpen, typename OnClose>
    void Scan(std::string_view line, OutlineState& state, OnOpen&& onOpen, OnClose&& onClose) const;

    const OutlineDefinition& definition_;
    std::vector<Role> roles_;
    bool firstChars_[256] = {};
};

// The outline of every line of a text split at "\n" (the line after a last "\n" included).
std::vector<LineOutline> OutlineLines(std::string_view text);

}  // namespace workbench
