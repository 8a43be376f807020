#pragma once
// Escaping of texts inside attribute values of the object-tree text.
#include <string>
#include <string_view>

namespace ui {

// Appends the text with the characters XML reserves written as entity references. Tab, line
// feed and carriage return are written as character references, since a reader replaces them
// by blanks when they stand in an attribute value as they are.
void AppendXmlEscaped(std::string& out, std::string_view text);

}  // namespace ui
