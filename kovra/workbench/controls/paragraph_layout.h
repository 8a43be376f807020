// Where a word-wrapped paragraph puts its lines: words flow into lines that fit the width, and
// the last line that fits the height ends with "..." when the text does not. And the lines of a
// message, wrapped so that every word, a long path too, is shown whole. Plain code; the text's
// extent comes from the caller.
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

// The lines of a message within width: its own lines (cut at line feeds, carriage returns
// dropped) wrap at blanks, the blank at a break dropped. A word wider than the width (a path in
// a deep folder) starts on the line it comes to and is cut after a "/", so that a path breaks
// between its folders and its file name stays whole; a part with no "/" that still does not fit
// is cut between characters (never within one). Every line fits the width, unless the width
// cannot hold a single character.
std::vector<std::string> WrapMessageLines(const std::string& text, int width, const MeasureText& measure);

}  // namespace controls
