// Why a typed text is no whole number within a row's limits: the one wording of every grid row
// that takes a number (the inspector's and the options').
#pragma once

#include <string>

namespace ui {

// Empty when the text (leading blanks skipped) is a whole number from least to most.
std::string WhyNotWholeNumber(const std::string& text, long long least, long long most);

}  // namespace ui
