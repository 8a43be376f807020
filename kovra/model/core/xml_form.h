#pragma once
// The XML text form of object trees, used to copy objects through the clipboard.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/xml_scanner.h"

namespace ui {

// Deepest nesting of `Defined` elements that a text may have; deeper texts are refused.
inline constexpr int kMaxXmlDepth = 64;

// The names a text gave the objects read from it, by object. An object read keeps the new id and
// the default name it was made with, so that it clashes with none of the project's; a caller that
// knows a written name to be free (a control cut and pasted back) may give it back.
using WrittenNames = std::unordered_map<const Defined*, std::string>;

// The tree of the text's root element; null when the text cannot be parsed or any object
// cannot be made or read, in which case nothing is left behind and the ids taken are released.
// With written, the names the text gave the objects of the tree are entered there (nothing is
// entered when the read fails).
std::unique_ptr<Defined> CreateFromXml(const std::string& text, WrittenNames* written = nullptr);
// One object and its subtree from the `Defined` element whose start tag `xml` has just read,
// read through its end tag; null when the element has no type or names no class. Throws when the
// text or the content is malformed.
std::unique_ptr<Defined> CreateFromXmlElement(XmlScanner& xml);

// An attribute word as 20 digits 0 and 1, bit 19 first.
std::string AttrWord(int attr);
// Reads at most the first 20 digits (the last of them is bit 0); std::invalid_argument for a
// character other than 0 and 1.
int ParseAttrWord(std::string_view text);

}  // namespace ui
