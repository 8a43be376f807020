// The regular-expression tokens of the find dialog's ">" menu and where each puts the caret.
#pragma once

#include <span>
#include <string>

namespace workbench {

struct FindToken {
    int command;
    const char* name;
    const char* token;
    int caret;  // caret position inside the token after insertion
};

std::span<const FindToken> FindTokens();

// The menu entry of a token: its name and the token itself as the hint. The hint is part of
// the text, not a key after a tab: GTK shows no key it cannot bind, such as "[]".
std::string TokenMenuLabel(const FindToken& token);

struct TokenInsertion {
    std::string text;
    std::size_t caret = 0;  // in bytes of text
};

// Inserts the token of command at pos (clamped to the text) of text; selected text stays.
// The result is text unchanged with the caret at pos when the command is no token.
TokenInsertion InsertToken(const std::string& text, std::size_t pos, int command);

}  // namespace workbench
