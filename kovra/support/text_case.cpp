/*
 * Compares and lowers texts one byte at a time through tolower.
 */
#include "kovra/support/text_case.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameLetter(char a, char b) {
    // tolower is undefined for negative values other than EOF, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::string AsciiLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    // The size test must come first, or the iterator would start before the text.
    return text.size() >= end.size() && std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), SameLetter);
}
