/*
 * Implements a property whose type decides which of several value cells counts. Typed readers and
 * writers throw when the type does not match, while the conversions to and from text follow the
 * present type. Assignment takes over the descriptive fields first and the value after them, and
 * leaves the target's wizard filter alone. The functions at the end turn multi-line text into one
 * escaped line and back.
 */
#include "kovra/model/core/prop.h"

#include <cctype>
#include <cstdio>

#include "kovra/model/core/number_text.h"

namespace ui {
namespace {

bool EqualsNoCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char
        // above 127 can have.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // Both texts must end together, so "tru" and "trues" do not match "true".
    return i == a.size() && b[i] == '\0';
}

}  // namespace

prop::prop(const char* text) : strval_(text ? text : ""), type_(kTypeString) {}
prop::prop(const std::string& text) : strval_(text), type_(kTypeString) {}
prop::prop(int value) : type_(kTypeInt), int_(value) {}
prop::prop(bool value) : type_(kTypeBool), bool_(value) {}

// Unlike assignment, this copies every value cell and the wizard filter as well, and accepts an
// undefined source. The filter is cloned, so each property owns its own; the description text is
// shared.
prop::prop(const prop& other)
    : name_(other.name_),
      strval_(other.strval_),
      description_(other.description_),
      choices_(other.choices_),
      depends_(other.depends_),
      wizard_(other.wizard_ ? std::make_unique<WizardFilter>(*other.wizard_) : nullptr),
      real_(other.real_),
      type_(other.type_),
      regexp_(other.regexp_),
      regexphlp_(other.regexphlp_),
      id_(other.id_),
      info_(other.info_),
      attr_(other.attr_),
      int_(other.int_),
      bool_(other.bool_),
      char_(other.char_) {}

// Creates the filter on first use. The non-const Filter and FilterHelp come through here, so even
// reading through them allocates; the const ones do not.
prop::WizardFilter& prop::Wizard() {
    if (!wizard_) wizard_ = std::make_unique<WizardFilter>();
    return *wizard_;
}

namespace {
// The const readers return references, so the empty text must outlive every call.
const std::string kNoText;
}

const std::string& prop::Description() const { return description_ ? *description_ : kNoText; }

void prop::SetDescription(std::string text) {
    // An empty text is kept as null, which Description reads back as empty, so properties without
    // a description allocate nothing.
    description_ = text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text));
}

const std::string& prop::Filter() const { return wizard_ ? wizard_->filter : kNoText; }
const std::string& prop::FilterHelp() const { return wizard_ ? wizard_->filterHelp : kNoText; }

bool prop::operator==(const prop& o) const {
    // Descriptions are compared by their text, not by pointer, so a shared and a separately stored
    // copy are equal.
    return type_ == o.type_ && name_ == o.name_ && regexp_ == o.regexp_ && regexphlp_ == o.regexphlp_ &&
           id_ == o.id_ && info_ == o.info_ && Description() == o.Description() && attr_ == o.attr_ &&
           int_ == o.int_ && real_ == o.real_ && bool_ == o.bool_ && char_ == o.char_ && strval_ == o.strval_ &&
           choices_ == o.choices_ && depends_ == o.depends_;
}

prop& prop::operator=(const prop& other) {
    if (this == &other) return *this;
    type_ = other.type_;
    name_ = other.name_;
    regexp_ = other.regexp_;
    regexphlp_ = other.regexphlp_;
    attr_ = other.attr_;
    choices_ = other.choices_;
    depends_ = other.depends_;
    id_ = other.id_;
    info_ = other.info_;
    description_ = other.description_;
    // By now the target has taken the source's type, so after the throw it is undefined too.
    if (!IsValueType(other.type_)) throw wrongtype("undefined");
    CopyValueFrom(other);
    return *this;
}

// Not noexcept, because an undefined source throws here as well, after its name, lists and
// description have been moved out.
prop& prop::operator=(prop&& other) {
    if (this == &other) return *this;
    type_ = other.type_;
    name_ = std::move(other.name_);
    regexp_ = other.regexp_;
    regexphlp_ = other.regexphlp_;
    attr_ = other.attr_;
    choices_ = std::move(other.choices_);
    depends_ = std::move(other.depends_);
    id_ = other.id_;
    info_ = other.info_;
    description_ = std::move(other.description_);
    if (!IsValueType(other.type_)) throw wrongtype("undefined");
    MoveValueFrom(other);
    return *this;
}

// Only a string is worth moving; the other cells are plain values, so the source keeps them.
void prop::MoveValueFrom(prop& other) {
    if (other.type_ == kTypeString)
        strval_ = std::move(other.strval_);
    else
        CopyValueFrom(other);
}

void prop::CopyValueFrom(const prop& other) {
    // Writes just the cell of the source's type; the target's other cells keep what they held.
    switch (other.type_) {
        case kTypeString: strval_ = other.strval_; break;
        case kTypeInt: int_ = other.int_; break;
        case kTypeReal: real_ = other.real_; break;
        case kTypeBool: bool_ = other.bool_; break;
        case kTypeChar: char_ = other.char_; break;
        default: break;
    }
}

const std::string& prop::GetString() const {
    if (type_ != kTypeString) throw wrongtype("mismatch as string");
    return strval_;
}

// The pointer is into the property's own string and holds only until that string changes or the
// property goes.
const char* prop::GetLPCTSTR() const {
    if (type_ != kTypeString) throw wrongtype("mismatch as LPCTSTR");
    return strval_.c_str();
}

bool prop::GetBool() const {
    if (type_ != kTypeBool) throw wrongtype("mismatch as bool");
    return bool_;
}

int prop::GetInt() const {
    if (type_ != kTypeInt) throw wrongtype("mismatch as int");
    return int_;
}

long prop::GetLong() const {
    if (type_ != kTypeInt) throw wrongtype("mismatch as long");
    return int_;
}

// Null is stored as an empty text; the type check is left to the overload called.
void prop::SetString(const char* text) { SetString(std::string(text ? text : "")); }

void prop::SetString(const std::string& text) {
    if (type_ != kTypeString) throw wrongtype(Name());
    strval_ = text;
}

void prop::SetInt(int value) {
    if (type_ != kTypeInt) throw wrongtype(Name());
    int_ = value;
}

void prop::SetBool(bool value) {
    if (type_ != kTypeBool) throw wrongtype(Name());
    bool_ = value;
}

// Name, description, attributes, lists and value cells stay. With the type undefined, typed
// reading and writing throw until an assignment or a read gives a type again.
void prop::Clear() {
    type_ = kTypeUndefined;
    regexp_ = 0;
    regexphlp_ = 0;
    id_ = 0;
    info_ = 0;
}

std::string prop::ToString() const {
    switch (type_) {
        case kTypeString: return strval_;
        case kTypeInt: return std::to_string(int_);
        case kTypeReal: {
            char buffer[64];
            // Ten significant digits are kept: 0.5 gives "0.5", one third gives "0.3333333333".
            // Digits beyond that are lost when the text is read back.
            std::snprintf(buffer, sizeof buffer, "%.10g", real_);
            return buffer;
        }
        case kTypeBool: return bool_ ? "True" : "False";
        // The zero character becomes an empty text, and FromString turns that back into zero.
        case kTypeChar: return char_ ? std::string(1, char_) : std::string();
        default: return "undefined";
    }
}

void prop::FromString(const char* text) {
    if (!text) text = "";
    switch (type_) {
        case kTypeString: strval_ = text; break;
        case kTypeInt: int_ = LeadingInt(text); break;
        case kTypeReal: real_ = LeadingReal(text); break;
        // Only "true", in upper or lower case, counts as true; "1" or "yes" gives false.
        case kTypeBool: bool_ = EqualsNoCase(std::string(text), "true"); break;
        // Only the first character is taken; in an empty text that is the terminating zero.
        case kTypeChar: char_ = text[0]; break;
        default: break;
    }
}

// Both directions copy the runs between special characters whole: texts are converted at
// every record boundary, and most have no special character at all.
std::string EscapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t start = 0;
    for (;;) {
        const std::size_t special = text.find_first_of("\"\t\\\n\r", start);
        if (special == std::string::npos) {
            // When the text ends in a special character, start equals its size here; append
            // accepts that and adds nothing.
            out.append(text, start, std::string::npos);
            return out;
        }
        out.append(text, start, special - start);
        start = special + 1;
        switch (text[special]) {
            case '"': out += "\\\""; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:  // CR: with a LF after it a line break, alone dropped
                // CR LF is taken as a pair, so "a", CR, LF, "b" gives one \n between the letters,
                // not two.
                if (start < text.size() && text[start] == '\n') {
                    out += "\\n";
                    ++start;
                }
                break;
        }
    }
}

namespace {

// The caller chooses what \n becomes. A lone LF that EscapeText wrote as \n therefore comes back
// as CR LF through UnescapeText, and as LF through UnescapeTextLf.
std::string Unescape(const std::string& text, const char* newline) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = text.find('\\', start);
        if (slash == std::string::npos || slash + 1 == text.size()) {
            out.append(text, start, std::string::npos);  // a backslash at the end stays as it is
            return out;
        }
        out.append(text, start, slash - start);
        // Skips both characters of the escape, so that the second is not read again: two
        // backslashes followed by n give one backslash and a plain n, not a line break.
        start = slash + 2;
        switch (text[slash + 1]) {
            case '"': out += '"'; break;
            case 't': out += '\t'; break;
            case 'n': out += newline; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            default:  // copied unchanged; the next character follows as usual
                out += '\\';
                // Steps over the backslash alone, so \x comes out as \x, with the x copied along
                // with the next run.
                start = slash + 1;
                break;
        }
    }
}

}  // namespace

std::string UnescapeText(const std::string& text) { return Unescape(text, "\r\n"); }
std::string UnescapeTextLf(const std::string& text) { return Unescape(text, "\n"); }

}  // namespace ui
