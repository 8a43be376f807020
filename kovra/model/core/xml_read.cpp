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

// Whether `text` is exactly `name`; compared in line, since every attribute and element name of
// a tree is tested against a few fixed names.
template <std::size_t N>
bool Is(const char* text, const char (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text[i] != name[i]) return false;
    }
    return true;
}

}  // namespace

int ParseAttrWord(const char* text) {
    int word = 0;
    for (std::size_t i = 0; i < 20 && text[i]; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
        if (digit > 1) throw std::invalid_argument("invalid bitset<N> char");
        word = (word << 1) | static_cast<int>(digit);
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
            case 'a': slot = Is(n, "attr") ? &attr : nullptr; break;
            case 't': slot = Is(n, "type") ? &type : nullptr; break;
            case 'v': slot = Is(n, "val") ? &val : nullptr; break;
            case 'n': slot = Is(n, "name") ? &name : nullptr; break;
            case 'r': slot = Is(n, "regexp") ? &regexp : Is(n, "regexphlp") ? &regexphlp : nullptr; break;
            case 'i': slot = Is(n, "id") ? &id : Is(n, "info") ? &info : nullptr; break;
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
    // The lists are read over the ones the constructor made, which are most often the same:
    // their entries and texts keep their storage.
    std::size_t dependCount = 0;
    std::size_t choiceCount = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const char* childName = child.name();
        if (Is(childName, "depend")) {
            pugi::xml_attribute a = child.attribute("id");
            if (!a) continue;
            const int depend = LeadingInt(a.value());
            if (dependCount < depends_.size()) depends_[dependCount] = depend;
            else depends_.push_back(depend);
            ++dependCount;
        } else if (Is(childName, "choice")) {
            const char* choiceName = child.attribute("name").value();
            const int value = LeadingInt(child.attribute("id").value());
            if (choiceCount < choices_.size()) {
                Choice& choice = choices_[choiceCount];
                if (choice.name != choiceName) choice.name = choiceName;
                choice.value = value;
            } else {
                choices_.push_back({choiceName, value});
            }
            ++choiceCount;
        }
    }
    depends_.resize(dependCount);
    choices_.resize(choiceCount);
}

void Defined::FromXml(const pugi::xml_node& element) {
    if (auto a = element.attribute("attr")) attr_ = ParseAttrWord(a.value());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const char* name = child.name();
        if (Is(name, "member")) {
            const int id = LeadingInt(child.attribute("Id").value());
            pugi::xml_node propElement = child.first_child();
            while (propElement && !Is(propElement.name(), "prop")) propElement = propElement.next_sibling();
            if (!propElement) continue;
            // A text must not turn a property of this class into one of another type, nor
            // leave it without a value; either refuses the whole text.
            prop& read = props_[id];
            read.FromXml(propElement);
            if (!IsValueType(read.Type())) throw wrongtype("undefined");
        } else if (Is(name, "Defined")) {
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
