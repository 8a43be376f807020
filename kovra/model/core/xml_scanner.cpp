#include "kovra/model/core/xml_scanner.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace ui {
namespace {

enum CharClass : std::uint8_t {
    kSpace = 1,      // blank, tab, line feed, carriage return
    kNameStart = 2,  // letters, '_', ':' and every byte of a multi-byte UTF-8 character
    kName = 4,       // those, digits, '-' and '.'
    kValueStop = 8,  // where a plain run of an attribute value ends: quotes, '&', '<', NUL
};

constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c : {' ', '\t', '\n', '\r'}) classes[c] |= kSpace;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        if (letter) classes[c] |= kNameStart | kName;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') classes[c] |= kName;
    }
    for (int c : {'"', '\'', '&', '<', '\0'}) classes[c] |= kValueStop;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

bool Is(char c, CharClass cls) { return (kClasses[static_cast<unsigned char>(c)] & cls) != 0; }

const char* SkipSpace(const char* p) {
    while (Is(*p, kSpace)) ++p;
    return p;
}

const char* SkipName(const char* p) {
    while (Is(*p, kName)) ++p;
    return p;
}

// A character as UTF-8, the way the parser of the other texts writes a character reference:
// values past the last character are not refused but cut to bytes.
void AppendUtf8(std::string& out, std::uint32_t ch) {
    auto put = [&out](std::uint32_t byte) { out += static_cast<char>(static_cast<std::uint8_t>(byte)); };
    if (ch < 0x80) {
        put(ch);
    } else if (ch < 0x800) {
        put(0xC0 | (ch >> 6));
        put(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        put(0xE0 | (ch >> 12));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    } else {
        put(0xF0 | (ch >> 18));
        put(0x80 | ((ch >> 12) & 0x3F));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    }
}

// The reference at `p` (at '&') appended to `out`. The five named entities and decimal and
// hexadecimal character references are replaced. Any other '&' stands for itself, and so do the
// characters read of a reference that turns out to be none: reading goes on from the first
// character that did not fit, as XML readers commonly do. Returns where reading goes on.
const char* AppendReference(const char* p, std::string& out) {
    const char* s = p + 1;
    auto keep = [&](const char* stop) {
        out.append(p, static_cast<std::size_t>(stop - p));
        return stop;
    };
    auto named = [&](const char* rest, char replacement) {
        for (; *rest; ++rest, ++s) {
            if (*s != *rest) return keep(s);
        }
        out += replacement;
        return s;
    };
    switch (*s) {
        case '#': {
            std::uint32_t ch = 0;  // wraps as it grows, like the parser of the other texts
            if (s[1] == 'x') {
                s += 2;
                if (*s == ';') return keep(s);
                for (;; ++s) {
                    const char c = *s;
                    const char lower = static_cast<char>(c | ' ');
                    if (c >= '0' && c <= '9') ch = 16 * ch + static_cast<std::uint32_t>(c - '0');
                    else if (lower >= 'a' && lower <= 'f') ch = 16 * ch + static_cast<std::uint32_t>(lower - 'a' + 10);
                    else if (c == ';') break;
                    else return keep(s);
                }
            } else {
                ++s;
                if (*s == ';') return keep(s);
                for (;; ++s) {
                    const char c = *s;
                    if (c >= '0' && c <= '9') ch = 10 * ch + static_cast<std::uint32_t>(c - '0');
                    else if (c == ';') break;
                    else return keep(s);
                }
            }
            AppendUtf8(out, ch);
            return s + 1;
        }
        case 'a':
            ++s;
            if (*s == 'm') {
                ++s;
                return named("p;", '&');
            }
            if (*s == 'p') {
                ++s;
                return named("os;", '\'');
            }
            return keep(s);
        case 'g': ++s; return named("t;", '>');
        case 'l': ++s; return named("t;", '<');
        case 'q': ++s; return named("uot;", '"');
        default: return keep(s);
    }
}

// Where a plain run of an attribute value from `p` ends, refusing what cannot stand in one.
const char* ValueRun(const char* p, char quote) {
    for (;; ++p) {
        while (!Is(*p, kValueStop)) ++p;
        if (*p == quote || *p == '&') return p;
        if (*p == '<' || *p == '\0') throw XmlError("'<' or NUL in an attribute value, or the value not closed");
    }
}

}  // namespace

XmlScanner::XmlScanner(const std::string& text) : p_(text.c_str()), end_(text.c_str() + text.size()) {
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) p_ += 3;  // the byte-order mark
    attributes_.reserve(16);
    open_.reserve(64);
}

const std::string_view* XmlScanner::Attribute(std::string_view name) const {
    for (const XmlAttribute& a : attributes_) {
        if (a.name == name) return &a.value;
    }
    return nullptr;
}

XmlScanner::Token XmlScanner::Next() {
    if (pendingEnd_) {
        pendingEnd_ = false;
        open_.pop_back();
        rootClosed_ = open_.empty();
        return Token::kEnd;
    }
    for (;;) {
        const char* p = p_;
        if (open_.empty()) {
            p = SkipSpace(p);
            if (*p == '\0') {
                if (p != end_) throw XmlError("NUL in the text");
                if (!rootClosed_) throw XmlError("no root element");
                p_ = p;
                return Token::kDone;
            }
            if (*p != '<') throw XmlError("text outside the root element");
        } else {
            // Text is skipped; its references need no reading since nothing keeps it.
            while (*p != '<' && *p != '\0') ++p;
            if (*p == '\0') throw XmlError("element not closed");
        }
        p_ = p + 1;  // over '<'
        const char c = *p_;
        if (c == '/') {
            ReadEndTag();
            return Token::kEnd;
        }
        if (Is(c, kNameStart)) {
            if (rootClosed_) throw XmlError("a second element after the root");
            ReadStartTag();
            return Token::kStart;
        }
        SkipMarkup();
    }
}

void XmlScanner::SkipElement() {
    for (int depth = 1; depth > 0;) depth += Next() == Token::kStart ? 1 : -1;
}

void XmlScanner::ReadStartTag() {
    const char* p = p_;
    const char* nameEnd = SkipName(p);
    name_ = {p, static_cast<std::size_t>(nameEnd - p)};
    p = nameEnd;
    attributes_.clear();
    decodedValues_.clear();
    decoded_.clear();
    for (;;) {
        const char* before = p;
        p = SkipSpace(p);
        const char c = *p;
        if (c == '>') {
            ++p;
            break;
        }
        if (c == '/') {
            if (p[1] != '>') throw XmlError("'/' not followed by '>' in a start tag");
            p += 2;
            pendingEnd_ = true;
            break;
        }
        if (p == before || !Is(c, kNameStart)) throw XmlError("malformed start tag");
        const char* attrEnd = SkipName(p);
        const std::string_view attrName(p, static_cast<std::size_t>(attrEnd - p));
        p = SkipSpace(attrEnd);
        if (*p != '=') throw XmlError("attribute without '='");
        p = SkipSpace(p + 1);
        const char quote = *p;
        if (quote != '"' && quote != '\'') throw XmlError("attribute value without quotes");
        const char* value = ++p;
        p = ValueRun(p, quote);
        if (*p == quote) {  // most values hold no reference and are read where they stand
            attributes_.push_back({attrName, {value, static_cast<std::size_t>(p - value)}});
        } else {
            const std::size_t offset = decoded_.size();
            decoded_.append(value, static_cast<std::size_t>(p - value));
            while (*p != quote) {
                if (*p == '&') p = AppendReference(p, decoded_);
                const char* run = p;
                p = ValueRun(p, quote);
                decoded_.append(run, static_cast<std::size_t>(p - run));
            }
            // A reference to character 0 ends the value.
            const std::size_t size = decoded_.find('\0', offset);
            decodedValues_.push_back({attributes_.size(), offset, (size == std::string::npos ? decoded_.size() : size) - offset});
            attributes_.push_back({attrName, {}});
        }
        ++p;  // over the closing quote
    }
    for (const Decoded& d : decodedValues_) attributes_[d.attribute].value = {decoded_.data() + d.offset, d.size};
    p_ = p;
    open_.push_back(name_);
}

void XmlScanner::ReadEndTag() {
    if (open_.empty()) throw XmlError("end tag without a start tag");
    const char* p = p_ + 1;  // over '/'
    const char* nameEnd = SkipName(p);
    if (std::string_view(p, static_cast<std::size_t>(nameEnd - p)) != open_.back()) throw XmlError("end tag does not match");
    p = SkipSpace(nameEnd);
    if (*p != '>') throw XmlError("malformed end tag");
    p_ = p + 1;
    open_.pop_back();
    rootClosed_ = open_.empty();
}

void XmlScanner::SkipPast(const char* terminator) {
    const std::size_t n = std::strlen(terminator);
    const char* p = p_;
    for (; *p; ++p) {
        if (std::strncmp(p, terminator, n) == 0) {
            p_ = p + n;
            return;
        }
    }
    throw XmlError("markup not closed");
}

// After '<': a processing instruction (the declaration among them), a comment, CDATA or, outside
// the root element, a DOCTYPE.
void XmlScanner::SkipMarkup() {
    const char* p = p_;
    if (p[0] == '?') {
        if (!Is(p[1], kNameStart)) throw XmlError("processing instruction without a target");
        p_ = SkipName(p + 1);
        SkipPast("?>");
    } else if (p[0] == '!' && p[1] == '-') {
        if (p[2] != '-') throw XmlError("malformed comment");
        p_ = p + 3;
        SkipPast("-->");
    } else if (p[0] == '!' && p[1] == '[') {
        if (std::strncmp(p + 1, "[CDATA[", 7) != 0) throw XmlError("malformed CDATA");
        p_ = p + 8;
        SkipPast("]]>");
    } else if (p[0] == '!' && std::strncmp(p + 1, "DOCTYPE", 7) == 0) {
        if (!open_.empty()) throw XmlError("DOCTYPE inside an element");
        p_ = p + 8;
        SkipDoctype();
    } else {
        throw XmlError("unrecognised markup");
    }
}

// A DOCTYPE with its internal subset: its declarations nest, and quoted texts, comments,
// processing instructions and conditional sections inside it may hold '>'.
void XmlScanner::SkipDoctype() {
    int depth = 0;
    while (*p_) {
        const char c = *p_;
        if (c == '<' && p_[1] == '!' && p_[2] == '[') {
            p_ += 3;
            for (int ignored = 0;;) {
                if (!*p_) throw XmlError("DOCTYPE not closed");
                if (p_[0] == '<' && p_[1] == '!' && p_[2] == '[') {
                    p_ += 3;
                    ++ignored;
                } else if (p_[0] == ']' && p_[1] == ']' && p_[2] == '>') {
                    p_ += 3;
                    if (ignored-- == 0) break;
                } else {
                    ++p_;
                }
            }
        } else if (c == '<' && p_[1] == '!' && p_[2] != '-') {
            p_ += 2;
            ++depth;
        } else if (c == '"' || c == '\'') {
            ++p_;
            while (*p_ && *p_ != c) ++p_;
            if (*p_ != c) throw XmlError("DOCTYPE not closed");
            ++p_;
        } else if (c == '<' && p_[1] == '?') {
            p_ += 2;
            SkipPast("?>");
        } else if (c == '<' && p_[1] == '!') {  // and '-'
            if (p_[3] != '-') throw XmlError("malformed DOCTYPE");
            p_ += 4;
            SkipPast("-->");
        } else if (c == '<') {
            throw XmlError("malformed DOCTYPE");
        } else if (c == '>') {
            ++p_;
            if (depth-- == 0) return;
        } else {
            ++p_;
        }
    }
    throw XmlError("DOCTYPE not closed");
}

}  // namespace ui
