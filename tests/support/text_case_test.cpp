/*
 * Checks comparison and lower-casing that change only the letters A to Z and pass other bytes
 * through.
 */
#include "kovra/support/text_case.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCase, ComparesAsciiLettersWithoutRegardToCase) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
        bool endsWith;  // a ends with b
    } cases[] = {
        {"Main.QC", "main.qc", true, true},
        {"main.qc", ".QC", false, true},
        {"", "", true, true},
        {"qc", "main.qc", false, false},     // shorter than its end
        {"main.qc", "main.qcx", false, false},
        {"\xC3\xA9.qc", "\xC3\x89.qc", false, false},  // letters beyond ASCII keep their case
    };
    // Each pair goes through both functions: main.qc and .QC are not equal, yet the first ends
    // with the second.
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EndsWithNoCase(c.a, c.b), c.endsWith) << c.a << " / " << c.b;
    }
    // The last two bytes are a capital letter in UTF-8 and stay as they are.
    EXPECT_EQ(AsciiLower("Ctrl+Alt+K \xC3\x89"), "ctrl+alt+k \xC3\x89");
}

}  // namespace
