#include "kovra/workbench/find/line_matcher.h"

#include <re2/re2.h>

#include <array>
#include <cstring>

namespace workbench {

namespace {

constexpr std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return table;
}
constexpr auto kLower = MakeLowerTable();

std::unique_ptr<re2::RE2> Compile(const std::string& text, bool matchCase) {
    re2::RE2::Options options;
    // The egrep syntax that the search offers, on bytes as they are in the files; "^" and "$"
    // match at every line start and end, and nothing matches across a line feed.
    options.set_posix_syntax(true);
    options.set_perl_classes(true);
    options.set_word_boundary(true);
    options.set_one_line(false);
    options.set_never_nl(true);
    options.set_encoding(re2::RE2::Options::EncodingLatin1);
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
    for (std::size_t i = 0; i < text.size(); ++i) dest[i] = kLower[src[i]];
}

LineMatcher::LineMatcher(const std::string& text, bool matchCase, bool regularExpression)
    : matchCase_(matchCase) {
    if (matchCase)
        needle_ = text;
    else
        LowerCaseInto(text, needle_);
    if (regularExpression) expression_ = Compile(text, matchCase);
}

LineMatcher::~LineMatcher() = default;

void LineMatcher::SetBlock(std::string_view block) {
    block_ = block;
    lowered_.clear();
    plainFrom_ = plainAt_ = exprFrom_ = exprAt_ = npos;
    if (!matchCase_) LowerCaseInto(block_, lowered_);
}

std::size_t LineMatcher::FindNext(std::size_t from) {
    if (from >= block_.size() || needle_.empty()) return npos;
    const std::size_t plain = FindPlain(from);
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
    const void* hit = memmem(haystack.data() + from, haystack.size() - from, needle_.data(), needle_.size());
    plainFrom_ = from;
    plainAt_ = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data()) : npos;
    return plainAt_;
}

std::size_t LineMatcher::FindExpression(std::size_t from) {
    if (exprFrom_ != npos && exprFrom_ <= from && (exprAt_ == npos || exprAt_ >= from)) return exprAt_;
    re2::StringPiece text(block_.data(), block_.size());
    re2::StringPiece match;
    exprFrom_ = from;
    exprAt_ = npos;
    if (expression_->Match(text, from, block_.size(), re2::RE2::UNANCHORED, &match, 1))
        exprAt_ = static_cast<std::size_t>(match.data() - block_.data());
    return exprAt_;
}

}  // namespace workbench
