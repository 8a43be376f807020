#include "kovra/support/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The code points of the bytes 0x80 to 0x9F; the unassigned five keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

// The byte of the code point; nothing when the set has none.
std::optional<unsigned char> ByteOf(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == code) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // The set's characters all lie in the basic plane.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One character decoded from the text at `at`, which moves past it; nothing (and `at` left
// alone) when the bytes there are no well-formed UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The sequence's length, the lead byte's value bits and the lowest code point that needs
    // that length (a smaller one is an overlong form).
    struct Form {
        unsigned char mask, lead, bits;
        std::size_t length;
        char32_t lowest;
    };
    static constexpr Form kForms[] = {{0xE0, 0xC0, 0x1F, 2, 0x80}, {0xF0, 0xE0, 0x0F, 3, 0x800}, {0xF8, 0xF0, 0x07, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : kForms)
        if ((lead & f.mask) == f.lead) form = &f;
    if (!form) return std::nullopt;
    const std::size_t length = form->length;
    const char32_t lowest = form->lowest;
    char32_t code = lead & form->bits;
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    at += length;
    return code;
}

// The length of the text's leading run of 7-bit bytes, which both sets write alike. Nearly
// every text of a project is all ASCII, and such a text is then copied instead of converted
// character by character.
std::size_t AsciiPrefix(std::string_view text) {
    // Thirty-two bytes at a time: the search in files judges every file it reads, at memory
    // speed.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; text.size() - at >= 32; at += 32) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

}  // namespace

std::string ToUtf8FromCp1252(std::string_view cp1252) {
    const std::size_t ascii = AsciiPrefix(cp1252);
    if (ascii == cp1252.size()) return std::string(cp1252);
    std::string out;
    out.reserve(cp1252.size() + 8);
    out.assign(cp1252.substr(0, ascii));
    for (const char c : cp1252.substr(ascii)) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> ToCp1252FromUtf8(std::string_view utf8) {
    const std::size_t ascii = AsciiPrefix(utf8);
    if (ascii == utf8.size()) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    out.assign(utf8.substr(0, ascii));
    for (std::size_t at = ascii; at < utf8.size();) {
        const auto code = NextCodePoint(utf8, at);
        if (!code) return std::nullopt;
        const auto byte = ByteOf(*code);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string ToCp1252Replacing(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto code = NextCodePoint(utf8, at);
        if (!code) ++at;  // the broken byte alone
        const auto byte = code ? ByteOf(*code) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : replacement;
    }
    return out;
}

std::optional<std::string> FirstCharNotInCp1252(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const auto code = NextCodePoint(utf8, at);
        if (!code) return std::string(1, utf8[start]);
        if (!ByteOf(*code)) return std::string(utf8.substr(start, at - start));
    }
    return std::nullopt;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = AsciiPrefix(text); at < text.size();)
        if (!NextCodePoint(text, at)) return false;
    return true;
}

bool Utf8Check::Feed(std::string_view piece) {
    if (!valid_) return false;
    std::size_t at = 0;
    if (pendingSize_ > 0) {
        // The unfinished character with as many of the piece's bytes as it may still need.
        const std::size_t taken = std::min(piece.size(), sizeof pending_ - pendingSize_);
        char joined[sizeof pending_];
        std::memcpy(joined, pending_, pendingSize_);
        // An empty piece may have no bytes behind it at all.
        if (taken > 0) std::memcpy(joined + pendingSize_, piece.data(), taken);
        const std::string_view start(joined, pendingSize_ + taken);
        std::size_t end = 0;
        if (NextCodePoint(start, end)) {
            at = end - pendingSize_;
            pendingSize_ = 0;
        } else if (start.size() < sizeof pending_ && taken == piece.size()) {
            std::memcpy(pending_, joined, start.size());  // still unfinished
            pendingSize_ = start.size();
            return true;
        } else {
            return valid_ = false;
        }
    }
    while ((at += AsciiPrefix(piece.substr(at))) < piece.size()) {
        if (NextCodePoint(piece, at)) continue;
        // Bytes too few for a whole character at the piece's end may be finished by the next.
        if (piece.size() - at >= sizeof pending_) return valid_ = false;
        pendingSize_ = piece.size() - at;
        std::memcpy(pending_, piece.data() + at, pendingSize_);
        return true;
    }
    return true;
}

std::string ToUtf8FromUtf8OrCp1252(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : ToUtf8FromCp1252(bytes);
}
