// Values handed to a wizard page's scripts are written into the call as string literals; every
// character that could end the literal or the script is escaped, so that a value is only ever
// a value.
#pragma once

#include <string>

namespace workbench {

// A double-quoted script string literal holding text (UTF-8) exactly.
std::string ScriptStringLiteral(const std::string& text);

}  // namespace workbench
