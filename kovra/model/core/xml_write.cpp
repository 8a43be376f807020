// Writing the object-tree text.
#include "kovra/model/core/defined.h"
#include "kovra/model/core/xml_escape.h"
#include "kovra/model/core/xml_form.h"

namespace ui {
namespace {

void AppendAttr(std::string& out, const char* name, int value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += std::to_string(value);
    out += '"';
}

// Text passes through the XML escaper here, unlike the int overload, whose digits and sign need no
// escaping. Free text must therefore take this overload, or a quote in it would end the value
// early.
void AppendAttr(std::string& out, const char* name, std::string_view text) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendXmlEscaped(out, text);
    out += '"';
}

// Writes the object's own members first, then recurses into its children inside the same element,
// so the nesting of the tags mirrors the tree and the recursion goes as deep as the tree does.
void AppendDefined(std::string& out, const Defined& object) {
    out += "<Defined";
    AppendAttr(out, "type", TypeName(&object));
    AppendAttr(out, "attr", AttrWord(object.Attr()));
    out += '>';
    for (const auto& [id, p] : object.Props()) {
        out += "<member";
        AppendAttr(out, "Id", id);
        out += '>';
        // This is finished markup with its values already escaped; escaping it again would turn
        // its tags into text.
        out += p.ToXml();
        out += "</member>";
    }
    for (const auto& child : object.Children()) AppendDefined(out, *child);
    out += "</Defined>\n";
}

}  // namespace

// Bit 0 becomes the last character: 5 gives seventeen zeros followed by 101. The word is always 20
// characters long, and bits from 20 up are dropped.
std::string AttrWord(int attr) {
    std::string word(20, '0');
    for (int bit = 0; bit < 20; ++bit) {
        if (attr & (1 << bit)) word[19 - bit] = '1';
    }
    return word;
}

std::string prop::ToXml() const {
    std::string out;
    // Only a starting guess to save reallocations; the string still grows when choices, depends or
    // long texts need more.
    out.reserve(160 + strval_.size());
    out += "<prop";
    AppendAttr(out, "attr", AttrWord(attr_));
    AppendAttr(out, "type", type_);
    AppendAttr(out, "name", name_);
    // A character property without a character is written without a value, which reads back
    // as that empty character; an empty value would not read back at all.
    if (type_ != kTypeChar || char_ != '\0') AppendAttr(out, "val", ToString());
    AppendAttr(out, "regexp", regexp_);
    AppendAttr(out, "regexphlp", regexphlp_);
    AppendAttr(out, "info", info_);
    AppendAttr(out, "id", id_);
    out += '>';
    for (const Choice& choice : choices_) {
        out += "<choice";
        AppendAttr(out, "name", choice.name);
        AppendAttr(out, "id", choice.value);
        out += "></choice>";
    }
    for (int depend : depends_) {
        out += "<depend";
        AppendAttr(out, "id", depend);
        out += "></depend>";
    }
    out += "</prop>";
    return out;
}

std::string Defined::ToXml() const {
    std::string out;
    AppendDefined(out, *this);
    return out;
}

}  // namespace ui
