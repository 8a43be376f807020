// Reading the object-tree text. The text may come from outside (the clipboard), so a read
// either builds the whole tree or leaves nothing behind.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/number_text.h"
#include "kovra/model/core/xml_form.h"
#include "kovra/model/core/xml_scanner.h"

namespace ui {
namespace {

// Nesting of the `Defined` elements being read on this thread.
thread_local int readDepth = 0;
// Where the read under way on this thread enters the names the text gives; null when unasked.
thread_local WrittenNames* writtenNames = nullptr;

class WrittenNamesScope {
public:
    explicit WrittenNamesScope(WrittenNames* names) : outer_(writtenNames) { writtenNames = names; }
    ~WrittenNamesScope() { writtenNames = outer_; }
    WrittenNamesScope(const WrittenNamesScope&) = delete;
    WrittenNamesScope& operator=(const WrittenNamesScope&) = delete;

private:
    WrittenNames* outer_;
};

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

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

int LeadingIntOr0(const std::string_view* text) { return text ? LeadingInt(*text) : 0; }

}  // namespace

int ParseAttrWord(std::string_view text) {
    int word = 0;
    for (std::size_t i = 0; i < 20 && i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
        if (digit > 1) throw std::invalid_argument("invalid bitset<N> char");
        word = (word << 1) | static_cast<int>(digit);
    }
    return word;
}

void prop::FromXml(XmlScanner& xml) {
    // One pass over the attributes; they are applied in a fixed order since the value is read
    // by the type.
    const std::string_view* attr = nullptr;
    const std::string_view* type = nullptr;
    const std::string_view* val = nullptr;
    const std::string_view* name = nullptr;
    const std::string_view* regexp = nullptr;
    const std::string_view* regexphlp = nullptr;
    const std::string_view* id = nullptr;
    const std::string_view* info = nullptr;
    for (const XmlAttribute& a : xml.Attributes()) {
        const std::string_view n = a.name;
        const std::string_view** slot = nullptr;
        switch (n[0]) {
            case 'a': slot = n == "attr" ? &attr : nullptr; break;
            case 't': slot = n == "type" ? &type : nullptr; break;
            case 'v': slot = n == "val" ? &val : nullptr; break;
            case 'n': slot = n == "name" ? &name : nullptr; break;
            case 'r': slot = n == "regexp" ? &regexp : n == "regexphlp" ? &regexphlp : nullptr; break;
            case 'i': slot = n == "id" ? &id : n == "info" ? &info : nullptr; break;
            default: break;
        }
        if (slot && !*slot) *slot = &a.value;  // the first of a repeated attribute counts
    }
    // Everything that can refuse the text is checked before the property changes.
    const int readType = type ? LeadingInt(*type) : kTypeUndefined;
    if (type_ != kTypeUndefined && readType != type_) throw wrongtype("mismatch of property type");
    const int readAttr = attr ? ParseAttrWord(*attr) : 0;
    if (readType == kTypeChar && val && val->empty()) throw std::invalid_argument("character property without a character");

    // The text is read over the property in place, so that its texts and lists keep their
    // storage: a read of an object's whole tree makes no second property for each one.
    attr_ = readAttr;
    type_ = readType;
    switch (type_) {
        case kTypeString:
            if (val) strval_ = *val;
            else strval_.clear();
            break;
        case kTypeInt: int_ = LeadingIntOr0(val); break;
        case kTypeReal: real_ = val ? LeadingReal(std::string(*val).c_str()) : 0.0; break;
        case kTypeBool: bool_ = val && StartsWithNoCase(*val, "true"); break;
        case kTypeChar: char_ = val ? (*val)[0] : '\0'; break;
        default: break;
    }
    if (!name) name_.clear();
    else if (name_ != *name) name_ = *name;
    regexp_ = LeadingIntOr0(regexp);
    regexphlp_ = LeadingIntOr0(regexphlp);
    id_ = LeadingIntOr0(id);
    info_ = LeadingIntOr0(info);
    description_.reset();  // the text carries none
    // The lists are read over the ones the constructor made, which are most often the same:
    // their entries and texts keep their storage. The attributes above are not used past here,
    // since reading on replaces them.
    std::size_t dependCount = 0;
    std::size_t choiceCount = 0;
    while (xml.NextChild()) {
        const std::string_view childName = xml.Name();
        if (childName == "depend") {
            if (const std::string_view* a = xml.Attribute("id")) {
                const int depend = LeadingInt(*a);
                if (dependCount < depends_.size()) depends_[dependCount] = depend;
                else depends_.push_back(depend);
                ++dependCount;
            }
        } else if (childName == "choice") {
            const std::string_view* named = xml.Attribute("name");
            const std::string_view choiceName = named ? *named : std::string_view();
            const int value = LeadingIntOr0(xml.Attribute("id"));
            if (choiceCount < choices_.size()) {
                Choice& choice = choices_[choiceCount];
                if (choice.name != choiceName) choice.name = choiceName;
                choice.value = value;
            } else {
                choices_.push_back({std::string(choiceName), value});
            }
            ++choiceCount;
        }
        xml.SkipElement();  // what they hold is not read
    }
    depends_.resize(dependCount);
    choices_.resize(choiceCount);
}

void Defined::FromXml(XmlScanner& xml) {
    MarkChanged();
    if (const std::string_view* a = xml.Attribute("attr")) attr_ = ParseAttrWord(*a);
    while (xml.NextChild()) {
        const std::string_view name = xml.Name();
        if (name == "member") {
            const int id = LeadingIntOr0(xml.Attribute("Id"));
            // The first `prop` element is the member's; anything else it holds is not read.
            bool read = false;
            while (xml.NextChild()) {
                if (read || xml.Name() != "prop") {
                    xml.SkipElement();
                    continue;
                }
                // A text must not turn a property of this class into one of another type, nor
                // leave it without a value; either refuses the whole text.
                prop& p = props_[id];
                p.FromXml(xml);
                if (!IsValueType(p.Type())) throw wrongtype("undefined");
                read = true;
            }
        } else if (name == "Defined") {
            std::unique_ptr<Defined> made = CreateFromXmlElement(xml);
            if (!made) throw std::invalid_argument("object of unknown class");
            AddChild(std::move(made));
        } else {
            xml.SkipElement();
        }
    }
}

std::unique_ptr<Defined> CreateFromXmlElement(XmlScanner& xml) {
    DepthGuard depth;
    const std::string_view* type = xml.Attribute("type");
    std::unique_ptr<Defined> object = type && !type->empty() ? OwnedCast<Defined>(CreateByClassName(*type)) : nullptr;
    if (!object) {
        xml.SkipElement();
        return nullptr;
    }

    const bool hasId = object->HasId();
    const int newId = hasId ? object->Id() : 0;
    const bool hasName = object->HasProp(kPropName);
    const std::string newName = hasName ? object->GetProp(kPropName).GetString() : std::string();
    try {
        object->FromXml(xml);
        if (hasName && writtenNames) {
            const prop& written = std::as_const(*object).GetProp(kPropName);
            if (written.Type() == kTypeString) (*writtenNames)[object.get()] = written.GetString();
        }
        if (hasId) object->SetInt(kPropId, newId);
        if (hasName) object->SetString(kPropName, newName);
    } catch (...) {
        if (hasId) object->SetInt(kPropId, newId);  // the text may have put another object's id there
        ReleaseIdsOfTree(*object);  // a subtree that failed to read gives its ids back
        throw;
    }
    return object;
}

std::unique_ptr<Defined> CreateFromXml(const std::string& text, WrittenNames* written) {
    WrittenNames names;  // handed over only with a tree read whole
    WrittenNamesScope scope(written ? &names : nullptr);
    try {
        XmlScanner xml(text);
        if (xml.Next() != XmlScanner::Token::kStart) return nullptr;
        std::unique_ptr<Defined> root = CreateFromXmlElement(xml);
        if (!root) return nullptr;
        try {
            xml.Next();  // what follows the root element must be well-formed too
        } catch (...) {
            ReleaseIdsOfTree(*root);
            throw;
        }
        if (written)
            for (auto& [object, name] : names) (*written)[object] = std::move(name);
        return root;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace ui
