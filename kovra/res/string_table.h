#pragma once
// The program's string table: texts by numeric string id, as the menus, messages,
// property catalogue and templates refer to them.
#include <string>

namespace res {

// The text of a string id; empty when the table has no such id.
std::string LoadString(int id);

// Whether the table has the id.
bool HasString(int id);

}  // namespace res
