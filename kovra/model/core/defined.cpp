#include "kovra/model/core/defined.h"

#include <algorithm>
#include <atomic>

#include "kovra/model/core/catalogue.h"
#include "kovra/model/checks/restriction.h"

namespace ui {

namespace {

constexpr int kPropSourceFile = 209;  // the source file of a form or of the application

// The stamp that changes made now carry. The model lives on the main thread; the counter is
// atomic all the same, so that an object made on another thread is no data race, and relaxed,
// since a stamp only has to order the changes and seals of the thread that edits the model.
std::atomic<std::uint64_t> g_changeStamp{1};

}  // namespace

std::uint64_t SealChangeStamps() { return g_changeStamp.fetch_add(1, std::memory_order_relaxed); }

void Defined::MarkChanged() {
    const std::uint64_t stamp = g_changeStamp.load(std::memory_order_relaxed);
    // An object that already carries the stamp has had its ancestors marked with it: every
    // change of parent marks the new ones.
    for (Defined* object = this; object && object->changeStamp_ != stamp; object = object->parent_)
        object->changeStamp_ = stamp;
}

criticalsection::criticalsection(bool enter) : enteredAtConstruction_(enter) {
    if (enter) mutex_.lock();
}

criticalsection::~criticalsection() {
    if (enteredAtConstruction_) mutex_.unlock();
}

Defined::Defined() {
    AddProp(kPropId, prop(0), kAttrHidden);
}

Defined::Defined(const Defined& other)
    : Unknown(other), props_(other.props_), parent_(other.parent_), attr_(other.attr_), categories_(other.categories_) {
    changeStamp_ = g_changeStamp.load(std::memory_order_relaxed);
}

Defined& Defined::operator=(const Defined& other) {
    if (this != &other) {
        MarkChanged();
        props_ = PropMap(other.props_);  // a fresh copy: undefined entries must not go through prop assignment
        attr_ = other.attr_;
    }
    return *this;
}

Defined::~Defined() = default;

std::string Defined::Name() const {
    auto it = props_.find(kPropName);
    if (it == props_.end()) return TypeName(this);
    return it->second.GetString();
}

int Defined::Refresh() { return 0; }

bool Defined::Validate(int id, Variant value, std::string* message) {
    switch (id) {
        case kPropName: return ValidateIdentifierName(value.Text(), message);
        case kPropFile: return ValidatePrcFileName(value.Text(), message);
        case kPropSourceFile: return true;  // a file's name: the file system's, not the handheld's
        default: break;
    }
    const auto found = props_.find(id);
    if (found != props_.end() && (found->second.Attributes() & kAttrBitmapFile)) return true;
    // Every other text reaches the handheld through its own character set.
    return !value.Text() || ValidateHandheldText(*value.Text(), message);
}

bool Defined::HasProp(int id) const { return props_.count(id) != 0; }

prop& Defined::GetProp(int id) {
    MarkChanged();
    auto it = props_.find(id);
    if (it == props_.end()) throw undefine_property();
    return it->second;
}

const prop& Defined::GetProp(int id) const {
    auto it = props_.find(id);
    if (it == props_.end()) throw undefine_property();
    return it->second;
}

prop Defined::PropCopy(int id) {
    MarkChanged();
    return props_[id];
}

// Writing the value a property already holds changes nothing, so it takes no stamp: derived
// values (a list's height from its rows) are written again on every read of the rectangle.
void Defined::SetString(int id, const std::string& value) {
    if (const auto it = props_.find(id); it != props_.end() && it->second.Type() == kTypeString &&
                                         it->second.GetString() == value)
        return;
    MarkChanged();
    props_[id].SetString(value);
}
void Defined::SetInt(int id, int value) {
    if (const auto it = props_.find(id); it != props_.end() && it->second.Type() == kTypeInt && it->second.GetInt() == value)
        return;
    MarkChanged();
    props_[id].SetInt(value);
}
void Defined::SetBool(int id, bool value) {
    if (const auto it = props_.find(id); it != props_.end() && it->second.Type() == kTypeBool && it->second.GetBool() == value)
        return;
    MarkChanged();
    props_[id].SetBool(value);
}
void Defined::SetProp(int id, const prop& value) {
    MarkChanged();
    props_[id] = value;
}

void Defined::AddProp(int id, prop value, int attr) {
    MarkChanged();
    value.Name().clear();
    std::shared_ptr<const std::string> description;
    PropertyNameLookup(id, value.Name(), description);
    value.SetDescription(std::move(description));
    value.Attributes() = attr;
    value.SetId(id);
    // A new property with a value and no input filter is moved in whole, which gives what
    // assigning it to a fresh property gives without first making that fresh property.
    const prop& given = value;
    const bool plain = IsValueType(given.Type()) && given.Filter().empty() &&
                       given.FilterHelp().empty();
    if (plain && props_.try_emplace(id, std::move(value)).second) return;
    props_[id] = std::move(value);
}

prop& Defined::GetPropByName(const std::string& name) {
    MarkChanged();
    for (auto& [id, p] : props_) {
        if (p.Name() == name) return p;
    }
    throw undefine_property();
}

void Defined::SetPropHidden(int id, bool hidden) {
    auto it = props_.find(id);
    if (it == props_.end()) throw undefine_property();
    int& attr = it->second.Attributes();
    attr = hidden ? (attr | kAttrHidden) : (attr & ~kAttrHidden);
}

int Defined::Id() const {
    auto it = props_.find(kPropId);
    if (it == props_.end()) throw wrongtype("mismatch as long");
    return static_cast<int>(it->second.GetLong());
}

void Defined::SetId(int id) { GetProp(kPropId).SetInt(id); }

Defined* Defined::AddChild(std::unique_ptr<Defined> child, bool atEnd) {
    if (!child) return nullptr;
    child->parent_ = this;
    MarkChanged();
    Defined* raw = child.get();
    children_.insert(atEnd ? children_.end() : children_.begin(), std::move(child));
    return raw;
}

std::unique_ptr<Defined> Defined::DetachChild(const Defined* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    MarkChanged();
    std::unique_ptr<Defined> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

bool Defined::RemoveById(int id) {
    Defined* found = FindById(id);
    if (!found || !found->parent_) return false;
    // Detach first so that the parent's list never holds a pointer to a dying object.
    std::unique_ptr<Defined> doomed = found->parent_->DetachChild(found);
    return doomed != nullptr;
}

void Defined::ClearChildren() {
    MarkChanged();
    ChildList doomed = std::move(children_);
    children_.clear();
    doomed.clear();
}

Defined* Defined::FindById(int id) {
    return const_cast<Defined*>(static_cast<const Defined*>(this)->FindById(id));
}

const Defined* Defined::FindById(int id) const {
    for (const auto& child : children_) {
        if (const Defined* found = child->FindById(id)) return found;
    }
    auto it = props_.find(kPropId);
    if (it != props_.end() && it->second.Type() == kTypeInt && it->second.GetInt() == id) return this;
    return nullptr;
}

bool Defined::ContainsId(int id) const { return FindById(id) != nullptr; }

bool Defined::FindIdByName(const std::string& name, int* id) const {
    bool found = false;
    for (const auto& child : children_) {
        if (child->FindIdByName(name, id)) found = true;
    }
    if (Name() == name) {
        if (id) *id = Id();
        found = true;
    }
    return found;
}

Defined* Defined::FindChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

void Defined::SetPropHiddenInChildren(int id, bool hidden) {
    for (auto& child : children_)
        if (child->props_.count(id) != 0) child->SetPropHidden(id, hidden);
}

long PositionOf(const Defined& object) {
    const Defined* parent = object.Parent();
    if (!parent) return -1;
    const auto& siblings = parent->Children();
    const auto at = std::find_if(siblings.begin(), siblings.end(), [&object](const auto& c) { return c.get() == &object; });
    return at == siblings.end() ? -1 : static_cast<long>(at - siblings.begin());
}

}  // namespace ui
