// Finds the lines of a block of text that match a search: a regular expression when one was
// asked for and compiles, or the search text occurring as plain text (a line that the
// expression misses still matches when it holds the text itself).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace workbench {

class LineMatcher {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    // Without matchCase both the plain comparison and the expression ignore letter case, also
    // of the letters beyond ASCII. The blocks are UTF-8 text. An empty text matches no line.
    LineMatcher(const std::string& text, bool matchCase, bool regularExpression);
    ~LineMatcher();
    LineMatcher(const LineMatcher&) = delete;
    LineMatcher& operator=(const LineMatcher&) = delete;

    // False when an expression was asked for and did not compile (the search is then plain).
    bool HasExpression() const { return expression_ != nullptr; }

    // Starts on a block of whole lines, each ending in a line feed (the last may end the file
    // instead), with no carriage returns. The block must stay valid until the next call.
    void SetBlock(std::string_view block);
    // The position of a match at or after from (a line start); npos when no line from there
    // on matches. The match lies inside the matching line or at its line feed.
    std::size_t FindNext(std::size_t from);

private:
    std::size_t FindPlain(std::size_t from);
    std::size_t FindExpression(std::size_t from);
    // The expression's first match in [from, end) of the block; npos when none.
    std::size_t RunExpression(std::size_t from, std::size_t end) const;
    // The expression's first match from from on, run only on lines that hold literal_; with
    // plainInLiteralLines_ also the text's first plain occurrence, whichever comes first.
    std::size_t FindThroughLiteral(std::size_t from);

    std::string needle_;  // lower case without matchCase
    bool matchCase_;
    std::unique_ptr<re2::RE2> expression_;
    std::string literal_;  // what every match of the expression holds; lower case without matchCase
    bool plainInLiteralLines_ = false;  // every plain occurrence of the text holds literal_
    bool plainInExpression_ = false;    // the expression also matches the text's plain occurrences

    std::string_view block_;
    std::string lowered_;  // the block in lower case, made only when needed
    // The next known match of each kind and where its search started, so that a search
    // that found nothing up to the block's end is not run again.
    std::size_t plainFrom_ = npos, plainAt_ = npos;
    std::size_t exprFrom_ = npos, exprAt_ = npos;
    int missedLines_ = 0;  // lines of this block that held literal_ but did not match
};

// ASCII lower case of a block of bytes into out (resized to fit).
void LowerCaseInto(std::string_view text, std::string& out);

}  // namespace workbench
