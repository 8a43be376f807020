/*
 * Runs a file name through its checks in a fixed order, null and length, forbidden bytes, dots
 * only, device names, and returns the code of the first one that fails.
 */
#include "kovra/support/file_name_check.h"

#include <cctype>
#include <cstring>
#include <string>

#include "kovra/support/text_case.h"

namespace {

// -2 to -24 for a reserved device name, 0 otherwise.
int ReservedNameCode(const std::string& stem) {
    if (EqualsNoCase(stem, "CLOCK$")) return -2;
    if (EqualsNoCase(stem, "AUX")) return -3;
    if (EqualsNoCase(stem, "CON")) return -4;
    if (EqualsNoCase(stem, "NUL")) return -5;
    if (EqualsNoCase(stem, "PRN")) return -6;
    if (stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9') {
        // The digit counts from zero, so "COM3" has digit 2 and gives -9, and "LPT3" gives -18.
        const int digit = stem[3] - '1';
        if (EqualsNoCase(stem.substr(0, 3), "COM")) return -7 - digit;
        if (EqualsNoCase(stem.substr(0, 3), "LPT")) return -16 - digit;
    }
    return 0;
}

}  // namespace

int ValidateFileName(const char* name) {
    if (!name) return -1;
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > 255) return -1;
    // Bytes of 128 and more are parts of multi-byte characters and allowed.
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 32 || std::strchr("\"*/:<>?\\|", c)) return c;
    }
    if (std::strspn(name, ".") == length) return '.';
    if (name[0] == '.') return 0;
    const std::string text(name);
    // Only the part before the first dot counts: "con.tar.gz" is tested as "con" and gives -4.
    // Without a dot, substr takes the whole name.
    return ReservedNameCode(text.substr(0, text.find('.')));
}
