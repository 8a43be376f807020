// The project file: a line-based text of "key=value" lines and "begin"/"end" blocks.
#pragma once

#include "qencompiler/records.h"

#include <string>
#include <string_view>

namespace qc {

std::string writeProjectText(const PalmProject& project);

// Parses a whole project file text into `project`. False with `error` filled (line, message)
// when the text is not a complete project file.
bool readProjectText(std::string_view text, PalmProject& project, ErrorInfo& error);

// Text escaping used for values: backslash, line ends, tab and other control characters.
std::string escapeValue(std::string_view text);
std::string unescapeValue(std::string_view text);

}  // namespace qc
