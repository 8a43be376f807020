/*
 * Splits source text into tokens with their kind, text, offset, line and column. The run loop
 * alternates between skipping blanks and comments and taking one token, both moving the same read
 * position and line bookkeeping, and closes the list with an End token. A lexical error does not
 * stop the scan: the first is recorded and tokens keep coming. Keywords come out as plain
 * identifiers; telling them apart is left to the separate lookup at the end.
 */
#include "lexer.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qc {
namespace {

// Sorted, so that a word is compared only with the keywords of its first letter.
constexpr std::array<std::string_view, 38> kKeywords = {
    "assert", "base", "bool", "break", "case", "char", "const", "continue", "debug", "debuglog",
    "default", "delete", "do", "else", "enum", "false", "float", "for", "funcptr", "handler", "if",
    "int", "interface", "library", "new", "null", "object", "return", "sizeof", "string", "struct",
    "switch", "this", "true", "typeof", "virtual", "void", "while"};
// isKeyword searches by bisection, so a word added out of order must fail to compile rather than
// go unfound.
static_assert(std::ranges::is_sorted(kKeywords));

// Plain ASCII ranges, independent of the locale; bytes above 0x7f are not part of a name.
bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Two-character operators kept as one token ("->" matters to member completion): "->", "==",
// "!=", "<=", ">=", "&&", "||", "++", "--", "+=", "-=", "*=", "/=", "%=", "<<", ">>", "&=", "|=",
// "^=".
bool isPair(char first, char second)
{
    switch (first) {
    case '-':
        return second == '>' || second == '-' || second == '=';
    case '<':
    case '>':
    case '&':
    case '|':
    case '+':
        // Covers the doubled forms and the ones with "=". No token is longer than two characters
        // here, so "<<=" becomes "<<" and "=".
        return second == first || second == '=';
    case '=':
    case '!':
    case '*':
    case '/':
    case '%':
    case '^':
        return second == '=';
    default:
        return false;
    }
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    LexResult run()
    {
        LexResult result;
        // A starting guess of one token per four characters, 101 for a text of 400; the vector
        // still grows if needed.
        result.tokens.reserve(text_.size() / 4 + 1);
        while (true) {
            // Has to precede the end test: trailing blanks may use up the text, and next() reads a
            // character without checking.
            skipBlanksAndComments(result);
            if (pos_ >= text_.size())
                break;
            result.tokens.push_back(next(result));
        }
        Token end;
        end.kind = TokenKind::End;
        end.offset = text_.size();
        end.line = line_;
        end.column = column();
        end.text = text_.substr(text_.size());
        result.tokens.push_back(end);
        return result;
    }

private:
    // Counts bytes from 1, so a tab is one column: position 7 on a line starting at 5 is column 3.
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }

    void fail(LexResult& r, int line, int col, std::string message, std::size_t offset)
    {
        // Later errors are dropped, as they are often consequences of the first.
        if (!r.error)
            r.error = Diagnostic{line, col, std::move(message), offset};
    }

    // Call while the position is still on the newline character; the caller steps over it
    // afterwards. A newline at 9 makes 10 the line start, so offset 10 is column 1.
    void newline()
    {
        ++line_;
        lineStart_ = pos_ + 1;
    }

    void skipBlanksAndComments(LexResult& r)
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                newline();
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                // Stops before the newline so that the branch above counts it.
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
                // Kept so that an unterminated comment is reported where it opens, not at the end
                // of the text.
                const int line = line_, col = column();
                const std::size_t start = pos_;
                pos_ += 2;
                bool closed = false;
                while (pos_ < text_.size()) {
                    if (text_[pos_] == '*' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                        pos_ += 2;
                        closed = true;
                        break;
                    }
                    if (text_[pos_] == '\n')
                        newline();
                    ++pos_;
                }
                if (!closed)
                    fail(r, line, col, "unterminated comment", start);
            } else {
                return;
            }
        }
    }

    // The token spans from start to the current position, so callers advance first and pass the
    // line and column saved beforehand.
    Token make(TokenKind kind, std::size_t start, int line, int col)
    {
        Token t;
        t.kind = kind;
        t.text = text_.substr(start, pos_ - start);
        t.line = line;
        t.column = col;
        t.offset = start;
        return t;
    }

    Token next(LexResult& r)
    {
        const std::size_t start = pos_;
        const int line = line_, col = column();
        const char c = text_[pos_];
        if (isIdentStart(c)) {
            while (pos_ < text_.size() && isIdentChar(text_[pos_]))
                ++pos_;
            return make(TokenKind::Identifier, start, line, col);
        }
        if (isDigit(c) || (c == '.' && pos_ + 1 < text_.size() && isDigit(text_[pos_ + 1]))) {
            // Deliberately loose: "0x1F", "1.5f" and even "1.2.3" are one token, with no check of
            // the form. A sign ends it, so "1e+5" gives "1e", "+" and "5".
            while (pos_ < text_.size() && (isIdentChar(text_[pos_]) || text_[pos_] == '.'))
                ++pos_;
            return make(TokenKind::Number, start, line, col);
        }
        if (c == '"' || c == '\'') {
            ++pos_;
            bool closed = false;
            // A literal cannot span lines; the newline is left for the blank skipper to count.
            while (pos_ < text_.size() && text_[pos_] != '\n') {
                // Taking the pair together keeps an escaped quote from closing the literal. A
                // backslash before a newline is not paired, or that line would go uncounted.
                if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] != '\n') {
                    pos_ += 2;
                    continue;
                }
                if (text_[pos_++] == c) {
                    closed = true;
                    break;
                }
            }
            if (!closed)
                fail(r, line, col, c == '"' ? "unterminated string literal" : "unterminated character literal", start);
            return make(c == '"' ? TokenKind::String : TokenKind::Char, start, line, col);
        }
        // "#include" is one token; in "# include" the "#" stands alone and an identifier follows.
        if (c == '#') {
            ++pos_;
            while (pos_ < text_.size() && isIdentChar(text_[pos_]))
                ++pos_;
            return make(TokenKind::Directive, start, line, col);
        }
        // Tried before single characters, otherwise "->" would split into "-" and ">".
        if (pos_ + 1 < text_.size() && isPair(c, text_[pos_ + 1])) {
            pos_ += 2;
            return make(TokenKind::Punct, start, line, col);
        }
        static constexpr std::string_view kSingles = "{}()[];,.:?=+-*/%<>!&|^~";
        // Advances even for an unexpected character, which still becomes a Punct token, so the
        // scan cannot get stuck.
        ++pos_;
        if (std::find(kSingles.begin(), kSingles.end(), c) == kSingles.end()) {
            const unsigned char u = static_cast<unsigned char>(c);
            // Unprintable bytes are shown in hex: 0xe9 gives digits 14 and 9, "\xe9".
            std::string shown = (u >= 0x20 && u < 0x7f) ? std::string(1, c) : "\\x" + std::string{"0123456789abcdef"[u >> 4], "0123456789abcdef"[u & 15]};
            fail(r, line, col, "unexpected character '" + shown + "'", start);
        }
        return make(TokenKind::Punct, start, line, col);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

LexResult tokenize(std::string_view text) { return Lexer(text).run(); }

bool isKeyword(std::string_view word)
{
    // The search below reads the first letter, which an empty word lacks.
    if (word.empty())
        return false;
    // Bisects on first letters alone, then walks that group: "do" starts at "debug" and matches on
    // the fifth word. For "kind" the search lands on "library", whose letter differs, so the loop
    // does not run.
    auto keyword = std::ranges::lower_bound(kKeywords, word[0], {}, [](std::string_view k) { return k[0]; });
    for (; keyword != kKeywords.end() && (*keyword)[0] == word[0]; ++keyword)
        if (*keyword == word)
            return true;
    return false;
}

}  // namespace qc
