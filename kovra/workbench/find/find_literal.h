// Finds a byte string in a block of text, many bytes at a time: two of its rarest bytes are
// compared at sixteen places at once and only the places where both agree are compared whole.
// Much quicker than memmem on source text, where the first byte of a word is often common.
#pragma once

#include <cstddef>
#include <string_view>

namespace workbench {

// The first position at or after from where needle starts in haystack; npos when none. An
// empty needle is found at from.
std::size_t FindLiteral(std::string_view haystack, std::size_t from, std::string_view needle);

}  // namespace workbench
