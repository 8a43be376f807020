/*
 * Holds the table of insertable expression pieces and applies one of them to a text. The command
 * number ties a menu entry to its row, so each number must stay unique: InsertToken takes the
 * first row that fits.
 */
#include "kovra/workbench/find/find_tokens.h"

#include <array>
#include <cstring>

namespace workbench {

std::span<const FindToken> FindTokens() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<FindToken, 11> tokens = {{
        {35043, "Any Character", ".", 1},
        {35044, "Beginning of Line", "^", 1},
        {35045, "End of Line", "$", 1},
        {35046, "Character in Range", "[]", 1},
        {35047, "Character not in Range", "[^]", 2},
        {35048, "0 or More Matches", "*", 1},
        {35049, "1 or More Matches", "+", 1},
        {35050, "0 or Once", "?", 1},
        {35051, "Alphabetic Character", "[a-bA-B]", 8},
        {35052, "Decimal Digit", "[0-9]", 5},
        {35053, "Define a Group", "()", 1},
    }};
    return tokens;
}

std::string TokenMenuLabel(const FindToken& token) { return std::string(token.name) + "    " + token.token; }

TokenInsertion InsertToken(const std::string& text, std::size_t pos, int command) {
    pos = std::min(pos, text.size());
    for (const FindToken& token : FindTokens()) {
        if (token.command != command) continue;
        std::string result = text;
        result.insert(pos, token.token);
        // The caret counts from the insertion point: "[]" put into "ab" at 1 gives "a[]b" with the
        // caret at 2, between the brackets.
        return {result, pos + static_cast<std::size_t>(token.caret)};
    }
    return {text, pos};
}

}  // namespace workbench
