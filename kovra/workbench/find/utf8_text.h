// Lines found in files come in whatever encoding the files use; the windows show UTF-8. A line
// that is no valid UTF-8 is taken as Latin-1, so that it is shown instead of lost.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

bool IsValidUtf8(std::string_view text);

// Appends text to out: unchanged when it is valid UTF-8, else each byte as a Latin-1 character.
void AppendAsUtf8(std::string_view text, std::string& out);

}  // namespace workbench
