#include "kovra/workbench/dialogs/wizard/script_literal.h"

#include <cstdio>

namespace workbench {

std::string ScriptStringLiteral(const std::string& text) {
    std::string out = "\"";
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and
        // count as below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 end a line inside a script literal in older engines.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
            continue;
        }
        if (c == '"' || c == '\\' || c == '\'' || c == '<' || c == '>' || c == '&' || c == '`' || c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

}  // namespace workbench
