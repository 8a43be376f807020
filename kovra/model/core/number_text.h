#pragma once
// Reading the leading number of a text the way the C run time's atoi and atof do, except that
// integers saturate at the limits of int instead of overflowing.

#include <string_view>

namespace ui {

int LeadingInt(std::string_view text);
int LeadingInt(const char* text);  // null reads as 0
double LeadingReal(const char* text);

}  // namespace ui
