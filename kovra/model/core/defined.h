#pragma once
// The object tree of the resource model: every model object is a `ui::Defined`, a bag of
// properties keyed by property id and a node of an ordered tree that owns its children.
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kovra/model/core/prop.h"
#include "kovra/model/core/variant.h"

namespace ui {

class XmlScanner;

// Property ids every part of the model refers to.
inline constexpr int kPropName = 0;
inline constexpr int kPropText = 1;
inline constexpr int kPropX = 2;
inline constexpr int kPropY = 3;
inline constexpr int kPropW = 4;
inline constexpr int kPropH = 5;
inline constexpr int kPropFile = 8;
inline constexpr int kPropId = 9;

// The root through which every model object is deleted.
class Unknown {
public:
    virtual ~Unknown() = default;
};

// A group of properties the inspector shows together.
struct Category {
    std::string name;
    std::vector<int> propIds;
};

// Raised when a property that an object lacks is asked for.
class undefine_property : public std::exception {
public:
    const char* what() const noexcept override { return "undefined"; }
};

// A lock that the thread holding it may take again.
class criticalsection {
public:
    criticalsection() = default;
    // Made entered; destruction then leaves it.
    explicit criticalsection(bool enter);
    virtual ~criticalsection();
    criticalsection(const criticalsection&) = delete;
    criticalsection& operator=(const criticalsection&) = delete;

    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
    bool enteredAtConstruction_ = false;
};

// Holds a criticalsection for its own lifetime.
class criticalsection_lock {
public:
    explicit criticalsection_lock(criticalsection& cs) : cs_(cs) { cs_.Enter(); }
    ~criticalsection_lock() { cs_.Leave(); }
    criticalsection_lock(const criticalsection_lock&) = delete;
    criticalsection_lock& operator=(const criticalsection_lock&) = delete;

private:
    criticalsection& cs_;
};

class PalmControlConvertable;

// Change stamps: every object carries the stamp of the latest change to it or to anything in its
// subtree. All changes made between two seals carry the same stamp; sealing returns that stamp
// and makes every later change carry a higher one. So something made from a subtree right after
// a seal that returned N (a record of a form) still describes it while the subtree's stamp is at
// most N. Every writer, and every accessor that hands out something writable, marks the object
// and its ancestors: a reference taken to read marks too, which costs a conversion, never a
// missed change. Hidden rows of the inspector follow from other properties and are not counted.
std::uint64_t SealChangeStamps();

class Defined : public virtual Unknown {
public:
    using PropMap = std::map<int, prop>;
    using ChildList = std::vector<std::unique_ptr<Defined>>;

    // Property 9 (ID) = 0, hidden.
    Defined();
    // Takes the properties, the parent link, the attribute word and the categories; no children.
    Defined(const Defined& other);
    // Replaces the properties and the attribute word; children, parent and categories stay.
    Defined& operator=(const Defined& other);
    ~Defined() override;

    // Property 0 when the object has it, else the class name (`ui::TypeName`).
    virtual std::string Name() const;
    // Brings dependent state (hidden bits, choice lists) up to date after a property changed.
    virtual int Refresh();
    // The object's conversion to and from a control record, or null when it has none. A
    // virtual call instead of a cast: a dynamic_cast to the interface walks the whole class
    // graph of a control, and the record conversion asks it of every object.
    virtual PalmControlConvertable* AsControlConvertable() { return nullptr; }
    virtual const PalmControlConvertable* AsControlConvertable() const { return nullptr; }
    // Whether `value` is acceptable for property `id`; the reason in `message` when not.
    virtual bool Validate(int id, Variant value, std::string* message);
    // The object-tree text of this object and its subtree.
    virtual std::string ToXml() const;
    // Reads the `Defined` element whose start tag `xml` has just read into this object, through
    // its end tag; throws on malformed text or content.
    virtual void FromXml(XmlScanner& xml);

    // The stamp of the latest change to this object or its subtree (see `SealChangeStamps`).
    std::uint64_t ChangeStamp() const { return changeStamp_; }

    // Property access.
    bool HasProp(int id) const;
    prop& GetProp(int id);  // undefine_property when absent
    const prop& GetProp(int id) const;
    prop PropCopy(int id);  // enters an undefined property when absent
    void SetString(int id, const std::string& value);
    void SetInt(int id, int value);
    void SetBool(int id, bool value);
    void SetProp(int id, const prop& value);
    // Names and describes `value` from the catalogue, gives it `attr` and `id`, and stores it.
    void AddProp(int id, prop value, int attr);
    prop& GetPropByName(const std::string& name);  // undefine_property when none
    // Hides or shows a property's row in the inspector; undefine_property when absent. Which
    // rows are hidden follows from other properties (a button's Graphic), so bringing it in
    // line is no change and takes no stamp.
    void SetPropHidden(int id, bool hidden);
    PropMap& Props() {
        MarkChanged();
        return props_;
    }
    const PropMap& Props() const { return props_; }

    // The object id (property 9).
    int Id() const;  // wrongtype "mismatch as long" when absent or not an integer
    void SetId(int id);  // undefine_property when absent
    bool HasId() const { return HasProp(kPropId); }

    int Attr() const { return attr_; }
    void SetAttr(int attr) {
        MarkChanged();
        attr_ = attr;
    }
    // The inspector's grouping: no record holds it, so handing it out is no change.
    std::vector<Category>& Categories() { return categories_; }
    const std::vector<Category>& Categories() const { return categories_; }

    // Tree.
    Defined* Parent() const { return parent_; }
    // A control reads its place against its parent's, so a new parent counts as a change.
    void SetParent(Defined* parent) {
        parent_ = parent;
        MarkChanged();
    }
    ChildList& Children() {
        MarkChanged();
        return children_;
    }
    const ChildList& Children() const { return children_; }
    // Takes ownership, sets the parent link; at the end or at the front. Returns the child.
    Defined* AddChild(std::unique_ptr<Defined> child, bool atEnd = true);
    // Takes a direct child out of the list and hands it to the caller; null when not a child.
    std::unique_ptr<Defined> DetachChild(const Defined* child);
    // Destroys the object of that id in this subtree, unless it is this subtree's root.
    bool RemoveById(int id);
    void ClearChildren();
    // Depth first, children's subtrees before the object itself.
    Defined* FindById(int id);
    const Defined* FindById(int id) const;
    bool ContainsId(int id) const;
    // The object itself wins over its descendants, then the last child subtree with a match.
    bool FindIdByName(const std::string& name, int* id) const;
    Defined* FindChildByName(const std::string& name) const;
    void SetPropHiddenInChildren(int id, bool hidden);

private:
    // Gives this object and its ancestors the stamp of the changes being made now.
    void MarkChanged();

    PropMap props_;
    ChildList children_;
    Defined* parent_ = nullptr;
    int attr_ = 0;
    std::vector<Category> categories_;
    std::uint64_t changeStamp_ = 0;
};

// "class " and the qualified class name, e.g. "class PALM::Button"; "NULL" for null.
std::string TypeName(const Unknown* object);

// The place of the object among its parent's children; -1 without a parent.
long PositionOf(const Defined& object);

}  // namespace ui
