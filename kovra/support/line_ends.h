// Line ends of source texts: text the program adds to a file takes the file's line end, so
// that no file mixes two kinds.
#pragma once

#include <string>
#include <string_view>

// The text with every line end (CR LF, CR or LF) made the given one.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);
