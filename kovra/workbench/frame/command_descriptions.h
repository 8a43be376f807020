// What each command of the main frame does, in a line: the keyboard map's description column.
#pragma once

#include <string>

namespace workbench {

// Empty for a command without a description of its own.
std::string CommandDescription(int command);

}  // namespace workbench
