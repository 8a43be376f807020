// Where a word-wrapped paragraph puts its lines: words flow into lines that fit the width, and
// the last line that fits the height ends with "..." when the text does not. Plain code; the
// text's extent comes from the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace controls {

enum class ParagraphAlign { Left = 0, Centre = 1, Right = 2 };

struct TextExtent {
    int width = 0;
    int height = 0;
};
using MeasureText = std::function<TextExtent(const std::string&)>;

struct ParagraphLine {
    std::string text;
    int x = 0;  // relative to the paragraph's origin
    int y = 0;
};

// The text with line feeds as blanks, carriage returns dropped and runs of blanks as one blank,
// cut after each blank (each word keeps its trailing blank).
std::vector<std::string> SplitParagraphWords(const std::string& text);

std::vector<ParagraphLine> LayoutParagraph(const std::vector<std::string>& words, int width, int height,
                                           ParagraphAlign align, const MeasureText& measure);

}  // namespace controls
