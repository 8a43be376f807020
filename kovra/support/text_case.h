#pragma once
// Letter case of texts, ASCII letters only: the file names, extensions, keys and names the
// program compares without regard to case.
#include <string>

std::string AsciiLower(std::string text);
bool EqualsNoCase(const std::string& a, const std::string& b);
bool EndsWithNoCase(const std::string& text, const std::string& end);
