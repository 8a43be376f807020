// The outline parser of the source language: finds the foldable blocks of a text (braces,
// "#if" ... "#endif", block comments) and the text a folded block shows. Offsets are byte
// offsets into the text the parser was given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace workbench {

struct OutlineBlock {
    std::string start;
    std::string end;      // empty: the block has no end (an escape)
    std::string replace;  // shown for a folded block; "%" stands for the captured name
    bool nested = false;  // separate start and end lexemes that nest
    bool ignore = false;  // dropped when its end is missing
};

struct OutlineDefinition {
    std::vector<std::string> escapes;
    std::vector<OutlineBlock> blocks;
};

// The source language's outline definition.
const OutlineDefinition& SourceOutlineDefinition();

enum class LexemeKind { Complete = 1, Start = 2, End = 3, EndOfText = -1 };

struct OutlineLexeme {
    LexemeKind kind = LexemeKind::EndOfText;
    int block = -1;
    int start = 0;
    int end = 0;
};

// One foldable region: from the offset of its opening text to the end of its closing text.
struct OutlineNode {
    int block = -1;
    int start = 0;
    int end = 0;
    std::string text;  // what the folded block shows
};

class CKovraOutlineParser {
public:
    explicit CKovraOutlineParser(const OutlineDefinition& definition = SourceOutlineDefinition());

    // The next lexeme at or after offset, not past limit; EndOfText at the limit.
    OutlineLexeme FindNextLexeme(std::string_view text, int offset, int limit);

    // All regions of the text, ordered by their start. Block starts and ends pair up by nesting;
    // an unclosed start runs to the text's end.
    std::vector<OutlineNode> Parse(std::string_view text);

private:
    void CaptureName(std::string_view text, const OutlineBlock& block, size_t after);
    std::string TakeName(const OutlineBlock& block);

    const OutlineDefinition& definition_;
    std::vector<std::string> names_;
    bool firstChars_[256] = {};
};

// Fold levels of the lines: level[i] is the depth of line i (0 outermost); header[i] is true
// when a region of more than one line starts on line i. lineStarts holds each line's offset.
struct FoldLevels {
    std::vector<int> depth;
    std::vector<char> header;
};
FoldLevels ComputeFoldLevels(const std::vector<OutlineNode>& nodes, const std::vector<int>& lineStarts);

}  // namespace workbench
