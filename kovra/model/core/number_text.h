#pragma once
// Reading the leading number of a text the way the C run time's atoi and atof do, except that
// integers saturate at the limits of int instead of overflowing.

namespace ui {

int LeadingInt(const char* text);
double LeadingReal(const char* text);

}  // namespace ui
