// Reading the object-tree text. The text may come from outside (the clipboard), so a read
// either builds the whole tree or leaves nothing behind.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/number_text.h"
#include "kovra/model/core/xml_form.h"

namespace ui {
namespace {

// Nesting of the `Defined` elements being read on this thread.
thread_local int readDepth = 0;

class DepthGuard {
public:
    DepthGuard() {
        if (++readDepth > kMaxXmlDepth) {
            --readDepth;
            throw std::length_error("object-tree text nested too deeply");
        }
    }
    ~DepthGuard() { --readDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}

}  // namespace

int ParseAttrWord(const char* text) {
    const std::size_t length = std::min<std::size_t>(std::strlen(text), 20);
    int word = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '0' && text[i] != '1') throw std::invalid_argument("invalid bitset<N> char");
        word = (word << 1) | (text[i] - '0');
    }
    return word;
}

void prop::FromXml(const pugi::xml_node& element) {
    // One pass over the attributes; they are applied in a fixed order since the value is read
    // by the type.
    const char* attr = nullptr;
    const char* type = nullptr;
    const char* val = nullptr;
    const char* name = nullptr;
    const char* regexp = nullptr;
    const char* regexphlp = nullptr;
    const char* id = nullptr;
    const char* info = nullptr;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        const char** slot = nullptr;
        switch (n[0]) {
            case 'a': slot = std::strcmp(n, "attr") == 0 ? &attr : nullptr; break;
            case 't': slot = std::strcmp(n, "type") == 0 ? &type : nullptr; break;
            case 'v': slot = std::strcmp(n, "val") == 0 ? &val : nullptr; break;
            case 'n': slot = std::strcmp(n, "name") == 0 ? &name : nullptr; break;
            case 'r':
                slot = std::strcmp(n, "regexp") == 0 ? &regexp : std::strcmp(n, "regexphlp") == 0 ? &regexphlp : nullptr;
                break;
            case 'i': slot = std::strcmp(n, "id") == 0 ? &id : std::strcmp(n, "info") == 0 ? &info : nullptr; break;
            default: break;
        }
        if (slot && !*slot) *slot = a.value();  // the first of a repeated attribute counts
    }
    // Everything that can refuse the text is checked before the property changes.
    const int readType = type ? LeadingInt(type) : kTypeUndefined;
    if (type_ != kTypeUndefined && readType != type_) throw wrongtype("mismatch of property type");
    const int readAttr = attr ? ParseAttrWord(attr) : 0;
    if (readType == kTypeChar && val && !*val) throw std::invalid_argument("character property without a character");

    // The text is read over the property in place, so that its texts and lists keep their
    // storage: a read of an object's whole tree makes no second property for each one.
    attr_ = readAttr;
    type_ = readType;
    switch (type_) {
        case kTypeString:
            if (val) strval_ = val;
            else strval_.clear();
            break;
        case kTypeInt: int_ = val ? LeadingInt(val) : 0; break;
        case kTypeReal: real_ = val ? LeadingReal(val) : 0.0; break;
        case kTypeBool: bool_ = val && StartsWithNoCase(val, "true"); break;
        case kTypeChar: char_ = val ? val[0] : '\0'; break;
        default: break;
    }
    if (!name) name_.clear();
    else if (name_ != name) name_ = name;
    regexp_ = regexp ? LeadingInt(regexp) : 0;
    regexphlp_ = regexphlp ? LeadingInt(regexphlp) : 0;
    id_ = id ? LeadingInt(id) : 0;
    info_ = info ? LeadingInt(info) : 0;
    description_.reset();  // the text carries none
    depends_.clear();
    choices_.clear();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "depend") == 0) {
            if (auto a = child.attribute("id")) depends_.push_back(LeadingInt(a.value()));
        } else if (std::strcmp(child.name(), "choice") == 0) {
            choices_.push_back({child.attribute("name").value(), LeadingInt(child.attribute("id").value())});
        }
    }
}

void Defined::FromXml(const pugi::xml_node& element) {
    if (auto a = element.attribute("attr")) attr_ = ParseAttrWord(a.value());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const char* name = child.name();
        if (std::strcmp(name, "member") == 0) {
            const int id = LeadingInt(child.attribute("Id").value());
            pugi::xml_node propElement = child.child("prop");
            if (!propElement) continue;
            // A text must not turn a property of this class into one of another type, nor
            // leave it without a value; either refuses the whole text.
            prop& read = props_[id];
            read.FromXml(propElement);
            if (!IsValueType(read.Type())) throw wrongtype("undefined");
        } else if (std::strcmp(name, "Defined") == 0) {
            std::unique_ptr<Defined> made = CreateFromXmlElement(child);
            if (!made) throw std::invalid_argument("object of unknown class");
            AddChild(std::move(made));
        }
    }
}

std::unique_ptr<Defined> CreateFromXmlElement(const pugi::xml_node& element) {
    DepthGuard depth;
    pugi::xml_attribute type = element.attribute("type");
    if (!type || !*type.value()) return nullptr;
    std::unique_ptr<Defined> object = OwnedCast<Defined>(CreateByClassName(type.value()));
    if (!object) return nullptr;

    const bool hasId = object->HasId();
    const int newId = hasId ? object->Id() : 0;
    const bool hasName = object->HasProp(kPropName);
    const std::string newName = hasName ? object->GetProp(kPropName).GetString() : std::string();
    try {
        object->FromXml(element);
        if (hasId) object->SetInt(kPropId, newId);
        if (hasName) object->SetString(kPropName, newName);
    } catch (...) {
        if (hasId) object->SetInt(kPropId, newId);  // the text may have put another object's id there
        ReleaseIdsOfTree(*object);  // a subtree that failed to read gives its ids back
        throw;
    }
    return object;
}

std::unique_ptr<Defined> CreateFromXml(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed) return nullptr;
    try {
        return CreateFromXmlElement(document.document_element());
    } catch (...) {
        return nullptr;
    }
}

}  // namespace ui
