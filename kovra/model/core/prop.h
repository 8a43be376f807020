#pragma once
// One typed property of a model object, with everything the inspector and the object-tree text
// need to show, check and store it.
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class XmlScanner;

// Value types of a property.
enum PropType : int {
    kTypeUndefined = 0,
    kTypeString = 1,
    kTypeInt = 2,
    kTypeReal = 3,
    kTypeBool = 4,
    kTypeChar = 5,
};

// Whether a type holds a value (every type but undefined and what lies outside the list).
constexpr bool IsValueType(int type) { return type >= kTypeString && type <= kTypeChar; }

// Attribute bits of a property.
enum PropAttr : int {
    kAttrReadOnly = 0x1,
    kAttrBitmapFile = 0x4,
    kAttrDropDown = 0x8,
    kAttrLongText = 0x10,
    kAttr20 = 0x20,  // stored and written, tested by nothing
    kAttrHidden = 0x40,
    kAttr80 = 0x80,    // set with kAttrDropDown on some properties; tested by nothing
    kAttr800 = 0x800,  // set with kAttrDropDown on some properties; tested by nothing
};

// File dialog filter of a bitmap-file property (bit 0x4).
inline constexpr const char* kBitmapFileFilter = "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||";

// Raised by typed access of the wrong type.
class wrongtype : public std::exception {
public:
    explicit wrongtype(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// One entry of a drop-down.
struct Choice {
    std::string name;
    int value = 0;
    bool operator==(const Choice&) const = default;
};

class prop {
public:
    prop() = default;                         // undefined
    prop(const char* text);                   // string
    prop(const std::string& text);            // string
    prop(int value);                          // integer
    prop(bool value);                         // boolean
    prop(const prop& other);                  // every field
    prop(prop&&) noexcept = default;
    ~prop() = default;

    // Copies the descriptive fields and then the value by the source's type; keeps this
    // property's filter and filter help. Throws wrongtype "undefined" (after copying the
    // descriptive fields, with the old value kept) when the source is undefined.
    prop& operator=(const prop& other);
    prop& operator=(prop&& other);  // the same, taking the texts and lists over

    // The display name.
    std::string& Name() { return name_; }
    const std::string& Name() const { return name_; }

    int Type() const { return type_; }
    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    int& Attributes() { return attr_; }
    int Attributes() const { return attr_; }
    std::vector<Choice>& Choices() { return choices_; }
    const std::vector<Choice>& Choices() const { return choices_; }
    std::vector<int>& Depends() { return depends_; }
    const std::vector<int>& Depends() const { return depends_; }
    const std::string& Description() const;
    void SetDescription(std::string text);
    // The catalogue's descriptions are shared by every property of one kind, not copied.
    void SetDescription(std::shared_ptr<const std::string> text) { description_ = std::move(text); }
    std::string& Filter() { return Wizard().filter; }
    const std::string& Filter() const;
    std::string& FilterHelp() { return Wizard().filterHelp; }
    const std::string& FilterHelp() const;
    // String-table ids of the input expression and of its help text; 0 for none.
    int& Regexp() { return regexp_; }
    int Regexp() const { return regexp_; }
    int& RegexpHelp() { return regexphlp_; }
    int RegexpHelp() const { return regexphlp_; }
    int& Info() { return info_; }
    int Info() const { return info_; }

    // Typed reading; wrongtype ("mismatch as string", ...) when the type differs.
    const std::string& GetString() const;
    const char* GetLPCTSTR() const;
    bool GetBool() const;
    int GetInt() const;
    long GetLong() const;

    // Typed writing; wrongtype with the display name when the type differs.
    void SetString(const char* text);
    void SetString(const std::string& text);
    void SetInt(int value);
    void SetBool(bool value);

    // Makes the property undefined and zeroes its ids and info.
    void Clear();

    std::string ToString() const;
    // Reads the value by the present type; never fails (no number gives 0).
    void FromString(const char* text);

    // The `prop` element of the object-tree text; reading starts after its start tag and ends
    // after its end tag. Reading replaces every field but the filter
    // and its help, and the value of the read type only; a field the text lacks reads as a new
    // property's. A property that has a type keeps it: a text of another type throws wrongtype
    // "mismatch of property type", and a character without a character std::invalid_argument,
    // both before anything changes.
    std::string ToXml() const;
    void FromXml(XmlScanner& xml);

    // Every field but the filter and its help.
    bool operator==(const prop& other) const;

private:
    // Laid out by size: no padding, so that every property stored takes less memory.
    std::string name_;
    std::string strval_;  // the value of a string
    std::shared_ptr<const std::string> description_;
    std::vector<Choice> choices_;
    std::vector<int> depends_;
    // Only the inputs of a project wizard have a filter, so it is kept apart.
    struct WizardFilter {
        std::string filter;
        std::string filterHelp;
    };
    std::unique_ptr<WizardFilter> wizard_;
    double real_ = 0.0;
    int type_ = kTypeUndefined;
    int regexp_ = 0;
    int regexphlp_ = 0;
    int id_ = 0;
    int info_ = 0;
    int attr_ = 0;
    // The value cell: one of these, strval_ or real_ holds the value, by type_.
    int int_ = 0;
    bool bool_ = false;
    char char_ = 0;

    WizardFilter& Wizard();
    void CopyValueFrom(const prop& other);
    void MoveValueFrom(prop& other);
};

// Multi-line text in one line: quote, tab, backslash and line breaks escaped; a lone CR dropped.
std::string EscapeText(const std::string& text);
// The reverse; "\n" gives CR LF.
std::string UnescapeText(const std::string& text);
// The reverse; "\n" gives a single LF.
std::string UnescapeTextLf(const std::string& text);

}  // namespace ui
