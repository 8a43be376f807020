// Tokenizer of the .qc language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

enum class TokenKind : std::uint8_t { Identifier, Number, String, Char, Directive, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;  // a view into the source text
    int line = 1;           // 1-based
    int column = 1;         // 1-based, in bytes
    std::size_t offset = 0;

    bool is(std::string_view t) const { return kind != TokenKind::String && kind != TokenKind::Char && text == t; }
    bool isIdentifier() const { return kind == TokenKind::Identifier; }
    std::size_t end() const { return offset + text.size(); }
};

struct Diagnostic {
    int line = 0;
    int column = 0;
    std::string message;
    std::size_t foundAt = 0;  // offset at which the error became certain
};

struct LexResult {
    std::vector<Token> tokens;  // always ends with an End token
    std::optional<Diagnostic> error;  // the first lexical error
};

// Tokenizes the whole text. Comments are dropped. On a lexical error the tokenizer records the
// first one and carries on as well as it can, so a tolerant caller still gets every token.
LexResult tokenize(std::string_view text);

bool isKeyword(std::string_view word);

}  // namespace qc
