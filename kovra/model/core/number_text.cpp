#include "kovra/model/core/number_text.h"

#include <climits>
#include <cstdlib>

namespace ui {

int LeadingInt(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    // The "C" locale's white space and digits, tested inline: numbers are read per property
    // of every object of a tree.
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = (*p++ == '-');
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value >= limit) {
            value = limit;
            break;  // further digits cannot bring it back
        }
    }
    return static_cast<int>(negative ? -value : value);
}

int LeadingInt(const char* text) { return text ? LeadingInt(std::string_view(text)) : 0; }

double LeadingReal(const char* text) { return text ? std::strtod(text, nullptr) : 0.0; }

}  // namespace ui
