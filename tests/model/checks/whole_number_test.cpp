/*
 * Runs texts through one check with the range 1 to 32 and compares the reason returned, which is
 * empty for an accepted number.
 */
#include "kovra/model/checks/whole_number.h"

#include <gtest/gtest.h>

namespace {

// Digits too many for an integer type get the range message, as 33 does. Leading blanks pass, a
// trailing one does not.
TEST(WhyNotWholeNumber, SaysWhyATextIsNoNumberOfTheRow) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"8", ""},
        {"  32", ""},
        {"1", ""},
        {"", "Please enter a whole number."},
        {"   ", "Please enter a whole number."},
        {"abc", "Please enter a whole number."},
        {"-", "Please enter a whole number."},
        {"12-", "Please enter a whole number."},
        {"8 ", "Please enter a whole number."},
        {"0", "The number must lie between 1 and 32."},
        {"33", "The number must lie between 1 and 32."},
        {"99999999999999999999999", "The number must lie between 1 and 32."},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::WhyNotWholeNumber(c.text, 1, 32), c.reason) << '"' << c.text << '"';
}

}  // namespace
