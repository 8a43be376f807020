/*
 * Turns a PalmProject into line-based text and back, with visitFields supplying one field list per
 * record type for several visitor classes. Writing runs from writeProjectText through Writer,
 * which leaves out plain values equal to a fresh record's. Reading runs from readProjectText
 * through Reader, which finds the ordinal of each key and has a LineMatcher visit the record to
 * set that one field. The visitors agree only by visiting order: each visitor method must advance
 * its position exactly once, or later fields meet the wrong key or default.
 */
#include "project_file.h"

#include "project_fields.h"

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <cstdio>

namespace qc {
namespace {

constexpr std::string_view kMagic = "QENPROJECT 1";
// Closes the outermost record, which has no begin line of its own: its fields follow the magic
// line directly.
constexpr std::string_view kEnd = "project";

// One field of a fresh record: its value as the file writes it, and for the number fields the
// numbers themselves, so that the writer leaves out an unchanged number without formatting it.
struct InitialValue {
    std::string text;
    // A character is held as its code from 0 to 255, so Writer::character converts to unsigned
    // char before comparing.
    int number = 0;                  // number and character fields
    std::array<int, 10> numbers{};   // ten-number fields
};

// Serializes each plain field of a record in visiting order; used for the record's initial
// values, so that the writer can leave out what a fresh record holds anyway.
class ValueCollector {
public:
    std::vector<InitialValue> values;

    // The text is stored escaped because Writer::keep compares it with the escaped form.
    void text(const char*, std::string& v) { values.push_back({escapeValue(v)}); }
    void indexedText(const char*, const char*, std::string& v) { values.push_back({escapeValue(v)}); }
    void number(const char*, int& v) { values.push_back({std::to_string(v), v}); }
    void character(const char*, char& v)
    {
        // The cast keeps codes above 127 positive where char is signed: byte 0xE9 becomes 233, not
        // -23.
        values.push_back({std::to_string(static_cast<unsigned char>(v)), static_cast<unsigned char>(v)});
    }
    void numbers(const char*, std::array<int, 10>& v) { values.push_back({joinNumbers(v), 0, v}); }
    void intList(const char*, std::vector<int>& v) { values.push_back({joinNumbers(v)}); }
    // Lists of texts and blocks are never compared with a default, so their entry is empty and
    // only holds the position.
    void textList(const char*, std::vector<std::string>&) { values.emplace_back(); }
    template <typename R>
    void block(const char*, std::vector<R>&) { values.emplace_back(); }
    template <typename R>
    void single(const char*, R&) { values.emplace_back(); }

    template <typename C>
    static std::string joinNumbers(const C& numbers);
};

template <typename R>
const std::vector<InitialValue>& initialValues()
{
    // Built once per record type on first use and kept until the program ends, which lets Writer
    // hold a plain pointer to it.
    static const std::vector<InitialValue> values = [] {
        R fresh{};
        ValueCollector c;
        visitFields(c, fresh);
        // A member is not moved implicitly on return; without the move the whole vector would be
        // copied.
        return std::move(c.values);
    }();
    return values;
}

// A number as decimal text, without an allocation: the writer formats every number field of
// every record.
class NumberText {
public:
    explicit NumberText(int value)
        : size_(static_cast<std::size_t>(std::to_chars(buf_, buf_ + sizeof buf_, value).ptr - buf_)) {}
    // Points into this object, so the view must be used before the object goes.
    std::string_view view() const { return {buf_, size_}; }

private:
    // Room for the longest int, -2147483648, at 11 characters. No terminator is written; only
    // size_ tells where the digits end.
    char buf_[12];
    std::size_t size_;
};

// Numbers separated by single blanks, as ValueCollector::joinNumbers writes them.
template <typename C>
void appendNumbers(std::string& out, const C& numbers)
{
    bool first = true;
    for (int n : numbers) {
        if (!first)
            out += ' ';
        first = false;
        out += NumberText(n).view();
    }
}

template <typename C>
std::string ValueCollector::joinNumbers(const C& numbers)
{
    std::string s;
    appendNumbers(s, numbers);
    return s;
}

// Whether escapeValue would change the text.
bool needsEscape(std::string_view text)
{
    // Bytes from 0x80 up need no escape, so UTF-8 text passes unchanged. Without the cast a signed
    // char would make them negative and so less than 0x20.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\')
            return true;
    return false;
}

// Writes the fields that differ from a fresh record's; a reader starts from a fresh record, so
// the result reads back to the same record.
class Writer {
public:
    std::string out;

    void text(const char* key, std::string& value)
    {
        if (!needsEscape(value)) {
            line(key, value);
            return;
        }
        line(key, escapeValue(value));
    }
    void indexedText(const char* key, const char* index, std::string& value)
    {
        // An empty result here means that no escape was needed, since escaping never makes a text
        // shorter.
        const std::string escaped = needsEscape(value) ? escapeValue(value) : std::string();
        const std::string_view v = escaped.empty() ? std::string_view(value) : std::string_view(escaped);
        // keep must run even when nothing is written, as it also moves on to the next field.
        if (keep(v)) {
            indent();
            out += key;
            out += '.';
            out += index;
            out += '=';
            out += v;
            out += '\n';
        }
    }
    void number(const char* key, int& value) { numberLine(key, value); }
    void character(const char* key, char& value) { numberLine(key, static_cast<unsigned char>(value)); }
    void numbers(const char* key, std::array<int, 10>& values)
    {
        // initial() does not advance, so this path moves field_ itself; on the other path keep
        // does it inside joined.
        if (values == initial().numbers) {
            ++field_;
            return;
        }
        joined(key, values);
    }
    void intList(const char* key, std::vector<int>& values) { joined(key, values); }
    void textList(const char* key, std::vector<std::string>& values)
    {
        ++field_;
        // Empty elements get a line too, so the list comes back with the same length.
        for (auto& v : values)
            put(key, escapeValue(v));
    }
    template <typename R>
    void block(const char* key, std::vector<R>& records)
    {
        ++field_;
        // A record equal to a fresh one still gets its begin and end lines, which preserve the
        // number of records.
        for (auto& r : records)
            nested(key, r);
    }
    template <typename R>
    void single(const char* key, R& record)
    {
        ++field_;
        nested(key, record);
    }

    template <typename R>
    void nested(const char* key, R& record)
    {
        indent();
        out += "begin ";
        out += key;
        out += '\n';
        ++depth_;
        visitRecord(record);
        --depth_;
        indent();
        out += "end ";
        out += key;
        out += '\n';
    }

    template <typename R>
    void visitRecord(R& record)
    {
        // A nested record counts its own fields from 0 against its own type's defaults. Without
        // putting the outer table and position back, the fields after the block would be compared
        // with the wrong values.
        const auto* savedDefaults = defaults_;
        const std::size_t savedField = field_;
        defaults_ = &initialValues<R>();
        field_ = 0;
        visitFields(*this, record);
        defaults_ = savedDefaults;
        field_ = savedField;
    }

private:
    const InitialValue& initial() const { return (*defaults_)[field_]; }
    // Compares and advances in one step, so it must be called once per field, with the value in
    // the form the file uses.
    bool keep(std::string_view value) { return value != (*defaults_)[field_++].text; }
    void numberLine(const char* key, int value)
    {
        if (value == initial().number) {
            ++field_;
            return;
        }
        ++field_;
        // Calls put and not line, because line would advance field_ a second time.
        put(key, NumberText(value).view());
    }
    void indent() { out.append(static_cast<std::size_t>(depth_) * 2, ' '); }
    void line(const char* key, std::string_view value)
    {
        if (keep(value))
            put(key, value);
    }
    void put(const char* key, std::string_view value)
    {
        indent();
        out += key;
        out += '=';
        out += value;
        out += '\n';
    }
    // A list of numbers, formatted in place and left out when it is the fresh record's.
    template <typename C>
    void joined(const char* key, const C& values)
    {
        // The line is built directly in out and cut off again if the list is unchanged, which
        // saves a temporary string. Going back to start removes the indentation and key as well.
        const std::size_t start = out.size();
        indent();
        out += key;
        out += '=';
        const std::size_t valueStart = out.size();
        appendNumbers(out, values);
        if (!keep(std::string_view(out).substr(valueStart))) {
            out.resize(start);
            return;
        }
        out += '\n';
    }

    const std::vector<InitialValue>* defaults_ = nullptr;
    std::size_t field_ = 0;
    int depth_ = 0;
};

// Carries a message from the parsing helpers to readProjectText. It does not derive from
// std::exception, so handlers for that type would not catch it.
struct ReadFailure {
    std::string message;
};

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int parseInt(std::string_view s)
{
    s = trim(s);
    int value = 0;
    // from_chars needs no terminator and reports a value outside int as an error. Comparing end
    // with the end of the text refuses 12a, which would otherwise be read as 12.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty())
        throw ReadFailure{"'" + std::string(s) + "' is not a number"};
    return value;
}

std::vector<int> parseInts(std::string_view s)
{
    std::vector<int> values;
    s = trim(s);
    // With two blanks between 3 and 15, the first turn reads 3 and trims the rest to 15, so no
    // empty number arises. An empty value gives an empty list.
    while (!s.empty()) {
        const auto space = s.find(' ');
        values.push_back(parseInt(s.substr(0, space)));
        s = space == std::string_view::npos ? std::string_view{} : trim(s.substr(space + 1));
    }
    return values;
}

class Reader;

// The ordinal of each key of a record type in visiting order: plain keys as "=key" (indexed
// ones as "=key.i"), block keys as "{key".
class KeyCollector {
public:
    std::map<std::string, int, std::less<>> ordinals;

    void text(const char* key, std::string&) { add("=", key); }
    void indexedText(const char* key, const char* index, std::string&) { add("=", std::string(key) + "." + index); }
    void number(const char* key, int&) { add("=", key); }
    void character(const char* key, char&) { add("=", key); }
    void numbers(const char* key, std::array<int, 10>&) { add("=", key); }
    void intList(const char* key, std::vector<int>&) { add("=", key); }
    void textList(const char* key, std::vector<std::string>&) { add("=", key); }
    template <typename R>
    void block(const char* key, std::vector<R>&) { add("{", key); }
    template <typename R>
    void single(const char* key, R&) { add("{", key); }

private:
    // next_ advances even if the key is already there, so a repeated key keeps its first ordinal
    // and later ones stay in step with the visitor.
    void add(const char* kind, const std::string& key) { ordinals.emplace(kind + key, next_++); }
    int next_ = 0;
};

// The keys of a record type, by ordinal and by kind and text.
struct FieldKeys {
    std::vector<std::string> byOrdinal;  // with the kind's mark in front, as the collector keeps them
    // Indexed by a bool, false for plain keys and true for block keys; the mark is taken off.
    std::array<std::map<std::string, int, std::less<>>, 2> byText;  // plain keys, block keys
};

// The ordinal of a line's key. A file lists a record's fields in visiting order and leaves out
// the ones a fresh record holds, so the keys from `expected` (the field after the previous
// line's) on are tried first, in order, before the search.
template <typename R>
int fieldOrdinal(std::string_view key, bool isBlock, int expected)
{
    static const FieldKeys keys = [] {
        R fresh{};
        KeyCollector c;
        visitFields(c, fresh);
        FieldKeys k;
        // The map runs in key order, not ordinal order, so the vector grows on demand: if ordinal
        // 4 comes first, it gets five slots.
        for (auto& [text, ordinal] : c.ordinals) {
            k.byText[text.front() == '{'].emplace(text.substr(1), ordinal);
            if (k.byOrdinal.size() <= static_cast<std::size_t>(ordinal))
                k.byOrdinal.resize(static_cast<std::size_t>(ordinal) + 1);
            k.byOrdinal[static_cast<std::size_t>(ordinal)] = text;
        }
        return k;
    }();
    // If expected is 3 and the file leaves out fields 3 and 4, the scan passes both and stops at
    // 5. A repeated key, as in a list of texts, lies before expected and is found by the search
    // below.
    for (std::size_t at = expected < 0 ? keys.byOrdinal.size() : static_cast<std::size_t>(expected);
         at < keys.byOrdinal.size(); ++at) {
        const std::string_view guess = keys.byOrdinal[at];
        // The size test comes first and also keeps front from being called on an empty slot.
        if (guess.size() == key.size() + 1 && (guess.front() == '{') == isBlock && guess.substr(1) == key)
            return static_cast<int>(at);
    }
    const auto& kind = keys.byText[isBlock];
    const auto it = kind.find(key);
    return it == kind.end() ? -1 : it->second;
}

// Applies one "key=value" line or one "begin key" line to the field with the given ordinal.
class LineMatcher {
public:
    LineMatcher(Reader& reader, int target, std::string_view key, std::string_view value)
        : reader_(reader), target_(target), key_(key), value_(value) {}

    void text(const char*, std::string& v)
    {
        if (hit())
            v = unescapeValue(value_);
    }
    void indexedText(const char*, const char*, std::string& v)
    {
        if (hit())
            v = unescapeValue(value_);
    }
    void number(const char*, int& v)
    {
        if (hit())
            v = parseInt(value_);
    }
    void character(const char*, char& v)
    {
        if (hit()) {
            const int code = parseInt(value_);
            if (code < 0 || code > 255)
                throw ReadFailure{"character code out of range"};
            v = static_cast<char>(static_cast<unsigned char>(code));
        }
    }
    void numbers(const char*, std::array<int, 10>& v)
    {
        if (hit()) {
            const auto values = parseInts(value_);
            // Checked before the copy, which would run past the array with more than ten numbers
            // and leave old ones in place with fewer.
            if (values.size() != v.size())
                throw ReadFailure{"expected 10 numbers"};
            std::copy(values.begin(), values.end(), v.begin());
        }
    }
    void intList(const char*, std::vector<int>& v)
    {
        if (hit())
            v = parseInts(value_);
    }
    void textList(const char*, std::vector<std::string>& v)
    {
        // Appends, since each element has its own line. A repeated single-value field is
        // overwritten instead, so its last line wins.
        if (hit())
            v.push_back(unescapeValue(value_));
    }
    template <typename R>
    void block(const char*, std::vector<R>& records)
    {
        if (hit()) {
            // The record is added first and filled in place. The reference stays valid because
            // nested lines add to lists inside that record, not to this one.
            records.emplace_back();
            readBlock(records.back());
        }
    }
    template <typename R>
    void single(const char*, R& record)
    {
        // A second block with this key is read on top of the first, without a reset.
        if (hit())
            readBlock(record);
    }

private:
    // Counts the visited fields and is true for just the target, so the other fields stay
    // untouched.
    bool hit() { return next_++ == target_; }
    template <typename R>
    void readBlock(R& record);

    Reader& reader_;
    int target_;
    int next_ = 0;
    // Both views point into the text given to Reader, which must outlive them.
    std::string_view key_;
    std::string_view value_;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    int lineNumber() const { return line_; }

    // Skips blank lines but counts them, so that line_ stays the true number of the line last
    // read.
    bool nextLine(std::string_view& line)
    {
        while (pos_ < text_.size()) {
            const auto nl = text_.find('\n', pos_);
            const std::size_t end = nl == std::string_view::npos ? text_.size() : nl;
            line = text_.substr(pos_, end - pos_);
            pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
            ++line_;
            // Leading blanks are indentation; a value keeps its own after the "=".
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            // Trailing blanks stay, as they may belong to a value.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (!line.empty())
                return true;
        }
        return false;
    }

    template <typename R>
    void readRecord(R& record, std::string_view endKey)
    {
        // The outermost record is level 1, so level 17 is refused; this bounds the recursion
        // through LineMatcher::readBlock.
        if (++depth_ > 16)
            throw ReadFailure{"blocks nested too deeply"};
        int expected = 0;
        std::string_view line;
        while (nextLine(line)) {
            if (line.starts_with("end ")) {
                if (trim(line.substr(4)) != endKey)
                    throw ReadFailure{"'" + std::string(line) + "' does not close block '" + std::string(endKey) + "'"};
                --depth_;
                return;
            }
            const bool isBlock = line.starts_with("begin ");
            std::string_view key, value;
            if (isBlock) {
                key = trim(line.substr(6));
            } else {
                // Splits at the first equals sign, so a=b=c gives key a and value b=c. The value
                // is not trimmed.
                const auto eq = line.find('=');
                if (eq == std::string_view::npos)
                    throw ReadFailure{"expected 'key=value', found '" + std::string(line.substr(0, 60)) + "'"};
                key = trim(line.substr(0, eq));
                value = line.substr(eq + 1);
            }
            const int ordinal = fieldOrdinal<R>(key, isBlock, expected);
            expected = ordinal + 1;
            if (ordinal >= 0) {
                LineMatcher matcher(*this, ordinal, key, value);
                // For a begin line this visit calls readRecord again, which consumes the lines up
                // to the matching end line before the loop goes on.
                visitFields(matcher, record);
                continue;
            }
            throw ReadFailure{"unknown " + std::string(isBlock ? "block" : "field") + " '" +
                                  std::string(key.substr(0, 60)) + "' in block '" + std::string(endKey) + "'"};
        }
        // The outermost record needs its end line too, which is how a file cut short is noticed.
        throw ReadFailure{"the file ends inside block '" + std::string(endKey) + "'"};
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 0;
    int depth_ = 0;
};

// Defined here because it needs the complete Reader. The key of the begin line becomes the one its
// end line must carry.
template <typename R>
void LineMatcher::readBlock(R& record)
{
    reader_.readRecord(record, key_);
}

}  // namespace

// Keeps a value on one line, so that line ends inside it are not taken for the file's own. Byte
// 0x01, for example, becomes \x01.
std::string escapeValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                char buf[8];
                // Pads to two digits because unescapeValue takes exactly two.
                std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string unescapeValue(std::string_view text)
{
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Nearly every value holds no escape at all.
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash at the very end can start no escape and is kept.
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char n = text[i + 1];
        // Each escape is consumed whole, so an escaped backslash followed by n gives those two
        // characters and not a line end.
        if (n == '\\') { out += '\\'; ++i; }
        else if (n == 'n') { out += '\n'; ++i; }
        else if (n == 'r') { out += '\r'; ++i; }
        else if (n == 't') { out += '\t'; ++i; }
        else if (n == 'x' && i + 3 < text.size() + 0 && hex(text[i + 2]) >= 0 && hex(text[i + 3]) >= 0) {
            // For \x1f this is 1 * 16 + 15 = 31. Adding 3 puts i on the last digit, and the loop
            // steps past it.
            out += static_cast<char>(hex(text[i + 2]) * 16 + hex(text[i + 3]));
            i += 3;
        } else {
            // Text put in by hand (a wizard's template filled in with plain text) keeps a
            // backslash that starts no escape.
            out += c;
        }
    }
    return out;
}

std::string writeProjectText(const PalmProject& project)
{
    Writer w;
    w.out.reserve(1 << 16);
    w.out += kMagic;
    w.out += '\n';
    // The visitor takes mutable references so that one field list serves both directions;
    // the writer only reads through them.
    w.visitRecord(const_cast<PalmProject&>(project));
    w.out += "end ";
    w.out += kEnd;
    w.out += '\n';
    return std::move(w.out);
}

// Fills a separate record and moves it over at the end, so project keeps its contents when the
// text is refused. The file name in error is left to the caller, and exceptions other than
// ReadFailure pass through.
bool readProjectText(std::string_view text, PalmProject& project, ErrorInfo& error)
{
    Reader reader(text);
    try {
        std::string_view first;
        if (!reader.nextLine(first) || trim(first) != kMagic)
            throw ReadFailure{"not a project file"};
        PalmProject filled;
        reader.readRecord(filled, kEnd);
        std::string_view rest;
        // Blank lines may follow the end line, since nextLine skips them.
        if (reader.nextLine(rest))
            throw ReadFailure{"text after the end of the project"};
        project = std::move(filled);
        return true;
    } catch (const ReadFailure& f) {
        error.line = reader.lineNumber();
        error.column = 1;
        error.message = f.message;
        return false;
    }
}

}  // namespace qc
