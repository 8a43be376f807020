/*
 * Escapes text byte by byte for a double-quoted XML attribute value, appending to what the string
 * already holds.
 */
#include "kovra/model/core/xml_escape.h"

namespace ui {

void AppendXmlEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            // Apostrophes and UTF-8 multi-byte characters pass through unchanged.
            default: out += c; break;
        }
    }
}

}  // namespace ui
