#include "kovra/model/checks/whole_number.h"

#include <charconv>

namespace ui {

std::string WhyNotWholeNumber(const std::string& text, long long least, long long most) {
    // An emptied number and a stray sign are one fault to the developer, told in one wording.
    const auto digits = text.find_first_not_of(' ');
    if (digits == std::string::npos) return "Please enter a whole number.";
    long long number = 0;
    const char* first = text.data() + digits;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    const bool whole = end == last && (error == std::errc() || error == std::errc::result_out_of_range);
    if (!whole) return "Please enter a whole number.";
    if (error == std::errc() && number >= least && number <= most) return {};
    return "The number must lie between " + std::to_string(least) + " and " + std::to_string(most) + ".";
}

}  // namespace ui
