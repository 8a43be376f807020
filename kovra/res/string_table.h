#pragma once
// The program's string table: texts by numeric string id, as the menus, messages,
// property catalogue and templates refer to them.
#include <string>

namespace res {

// The text of a string id; empty when the table has no such id.
std::string LoadString(int id);

// The text of a string id with its first "%s" replaced by value, which is taken as it stands,
// never as a format.
std::string FormatString(int id, const std::string& value);

// Whether the table has the id.
bool HasString(int id);

}  // namespace res
