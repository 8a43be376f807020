#pragma once
// A pull reader of the object-tree text: the start tags with their attributes and the end tags,
// in order, with the declaration, comments, processing instructions, a DOCTYPE, CDATA and text
// skipped. Objects are built straight from it, without a document in between. The text may come
// from outside (the clipboard), so malformed text throws `XmlError` wherever it is found and the
// caller drops what it built.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlAttribute {
    std::string_view name;
    // With its entity and character references replaced; a reference to character 0 ends it.
    std::string_view value;
};

class XmlScanner {
public:
    enum class Token {
        kStart,  // a start tag; an empty-element tag gives a start and then an end
        kEnd,    // the end of the innermost open element
        kDone,   // the root element is closed and nothing but white space, comments and
                 // processing instructions follows it
    };

    // Reads `text` in place, up to the NUL that ends the string: it must outlive the scanner.
    explicit XmlScanner(const std::string& text);
    XmlScanner(std::string&&) = delete;

    // Moves to the next tag. Throws XmlError for malformed text: a tag or reference that does not
    // close, an end tag that does not match, `<` or NUL inside an attribute value, text or a
    // second element outside the root element, no root element.
    Token Next();
    // After a start tag: reads on to the next child element's start tag (true) or to the
    // element's end tag (false).
    bool NextChild() { return Next() == Token::kStart; }
    // After a start tag: reads through the element's end tag.
    void SkipElement();

    // Of the last start tag; valid until the next move.
    std::string_view Name() const { return name_; }
    const std::vector<XmlAttribute>& Attributes() const { return attributes_; }
    // The value of the first attribute of that name; null when there is none.
    const std::string_view* Attribute(std::string_view name) const;

private:
    void ReadStartTag();
    void ReadEndTag();
    void SkipMarkup();
    void SkipDoctype();
    void SkipPast(const char* terminator);

    // The text ends with the NUL of the string, which stops every loop; a NUL before it is
    // malformed text.
    const char* p_;
    const char* end_;
    std::string_view name_;
    std::vector<XmlAttribute> attributes_;
    // Values with references are decoded here; their attributes are pointed at them once the
    // whole tag is read, since the buffer may move as it grows.
    std::string decoded_;
    struct Decoded {
        std::size_t attribute, offset, size;
    };
    std::vector<Decoded> decodedValues_;
    std::vector<std::string_view> open_;  // names of the open elements
    bool pendingEnd_ = false;                // the last start tag was an empty-element tag
    bool rootClosed_ = false;
};

}  // namespace ui
