#include "kovra/workbench/find/line_matcher.h"

#include <re2/re2.h>

#include <algorithm>
#include <cstring>

#include "kovra/workbench/find/find_literal.h"
#include "kovra/workbench/find/required_literal.h"

namespace workbench {

namespace {

// Lines that hold the literal but miss the expression cost one run of the expression each;
// past this many in a block, one run over the rest of the block is cheaper.
constexpr int kMaxMissedLines = 16;

std::unique_ptr<re2::RE2> Compile(const std::string& text, bool matchCase) {
    re2::RE2::Options options;
    // The egrep syntax that the search offers, on the text as the editor shows it (UTF-8: "."
    // is one character, and letter case is Unicode's); "^" and "$" match at every line start
    // and end, and nothing matches across a line feed.
    options.set_posix_syntax(true);
    options.set_perl_classes(true);
    options.set_word_boundary(true);
    options.set_one_line(false);
    options.set_never_nl(true);
    options.set_case_sensitive(matchCase);
    options.set_log_errors(false);
    auto expression = std::make_unique<re2::RE2>(text, options);
    if (!expression->ok()) return nullptr;
    return expression;
}

}  // namespace

void LowerCaseInto(std::string_view text, std::string& out) {
    out.resize(text.size());
    auto* dest = reinterpret_cast<unsigned char*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    // Arithmetic rather than a table, so that the compiler does many bytes at once.
    for (std::size_t i = 0; i < text.size(); ++i)
        dest[i] = static_cast<unsigned char>(src[i] + (static_cast<unsigned char>(src[i] - 'A') < 26 ? 32 : 0));
}

LineMatcher::LineMatcher(const std::string& text, bool matchCase, bool regularExpression)
    : matchCase_(matchCase) {
    if (matchCase)
        needle_ = text;
    else
        LowerCaseInto(text, needle_);
    if (regularExpression) expression_ = Compile(text, matchCase);
    std::string expressionText = expression_ ? text : std::string();
    // Letters beyond ASCII ("É" and "é") are told apart by the engine's case folding alone, so
    // such a text without "Match case" is looked for as an expression that stands for itself.
    const bool foldsBeyondAscii = !matchCase && std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80;
    });
    if (foldsBeyondAscii) {
        const std::string itself = re2::RE2::QuoteMeta(text);
        std::string both = expression_ ? "(" + text + ")|" + itself : itself;
        if (auto compiled = Compile(both, matchCase)) {
            expression_ = std::move(compiled);
            expressionText = std::move(both);
            plainInExpression_ = true;
        }
    }
    if (expression_) literal_ = RequiredLiteral(expressionText, matchCase);
    plainInLiteralLines_ = !plainInExpression_ && !literal_.empty() && needle_.find(literal_) != std::string::npos &&
                           needle_.find('\n') == std::string::npos;
}

LineMatcher::~LineMatcher() = default;

void LineMatcher::SetBlock(std::string_view block) {
    block_ = block;
    lowered_.clear();
    plainFrom_ = plainAt_ = exprFrom_ = exprAt_ = npos;
    missedLines_ = 0;
    if (!matchCase_) LowerCaseInto(block_, lowered_);
}

std::size_t LineMatcher::FindNext(std::size_t from) {
    if (from >= block_.size() || needle_.empty()) return npos;
    // When the text itself holds the literal, the literal's lines hold every plain occurrence
    // too, and FindThroughLiteral looks for both in one pass.
    const std::size_t plain = plainInLiteralLines_ || plainInExpression_ ? npos : FindPlain(from);
    if (!expression_) return plain;
    std::size_t expr = FindExpression(from);
    // After the block's last line feed no line begins: an empty match there (of "^$", say)
    // would report a line that the file does not have.
    if (expr == block_.size() && block_.back() == '\n') expr = npos;
    return std::min(plain, expr);
}

std::size_t LineMatcher::FindPlain(std::size_t from) {
    // A known answer stays good for any later start up to the match it found.
    if (plainFrom_ != npos && plainFrom_ <= from && (plainAt_ == npos || plainAt_ >= from)) return plainAt_;
    const std::string_view haystack = matchCase_ ? block_ : std::string_view(lowered_);
    plainFrom_ = from;
    plainAt_ = FindLiteral(haystack, from, needle_);
    return plainAt_;
}

std::size_t LineMatcher::FindExpression(std::size_t from) {
    if (exprFrom_ != npos && exprFrom_ <= from && (exprAt_ == npos || exprAt_ >= from)) return exprAt_;
    exprFrom_ = from;
    exprAt_ = literal_.empty() ? RunExpression(from, block_.size()) : FindThroughLiteral(from);
    return exprAt_;
}

std::size_t LineMatcher::RunExpression(std::size_t from, std::size_t end) const {
    // The whole block stays the context, so "^" and "$" see the line feeds around [from, end).
    re2::StringPiece text(block_.data(), block_.size());
    re2::StringPiece match;
    if (!expression_->Match(text, from, end, re2::RE2::UNANCHORED, &match, 1)) return npos;
    return static_cast<std::size_t>(match.data() - block_.data());
}

std::size_t LineMatcher::FindThroughLiteral(std::size_t from) {
    // No match crosses a line feed, so a match lies on a line that holds the literal; the
    // lines before the literal's next occurrence cannot match.
    const std::string_view haystack = matchCase_ ? block_ : std::string_view(lowered_);
    const char* const data = block_.data();
    std::size_t pos = from;
    while (pos < block_.size()) {
        const std::size_t at = FindLiteral(haystack, pos, literal_);
        if (at == npos) return npos;
        const void* before = memrchr(data + pos, '\n', at - pos);
        const std::size_t lineStart = before ? static_cast<std::size_t>(static_cast<const char*>(before) - data) + 1 : pos;
        if (missedLines_ >= kMaxMissedLines) {
            const std::size_t match = RunExpression(lineStart, block_.size());
            return plainInLiteralLines_ ? std::min(match, FindPlain(lineStart)) : match;
        }
        const void* after = std::memchr(data + at, '\n', block_.size() - at);
        const std::size_t lineEnd = after ? static_cast<std::size_t>(static_cast<const char*>(after) - data) : block_.size();
        std::size_t match = RunExpression(lineStart, lineEnd);
        if (plainInLiteralLines_) match = std::min(match, FindLiteral(haystack.substr(0, lineEnd), lineStart, needle_));
        if (match != npos) return match;
        ++missedLines_;
        pos = lineEnd + 1;
    }
    return npos;
}

}  // namespace workbench
