// The key events the suite types for a text.
#include <algorithm>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "kovra/verification/synthetic_input.h"

using verification::KeyStroke;
using verification::KeyStrokesFor;

// Joins the strokes of a whole word, so that a Shift pressed for any letter but the capital would
// show up in the count.
TEST(SyntheticInput, ShiftOnlyAroundCapitals) {
    std::vector<KeyStroke> all;
    for (char c : std::string("testForm")) {
        const auto strokes = KeyStrokesFor(c);
        all.insert(all.end(), strokes.begin(), strokes.end());
    }
    const int shiftDowns = static_cast<int>(std::count(all.begin(), all.end(), KeyStroke{WXK_SHIFT, true}));
    EXPECT_EQ(shiftDowns, 1);
    // "test" is 4 letters of 2 strokes each; "F" follows with Shift around it.
    ASSERT_GE(all.size(), 12u);
    // Index 8 follows the 4 × 2 strokes of the small letters. The capital is typed as the key f,
    // held inside Shift.
    EXPECT_EQ(all[8], (KeyStroke{WXK_SHIFT, true}));
    EXPECT_EQ(all[9], (KeyStroke{'f', true}));
    EXPECT_EQ(all[10], (KeyStroke{'f', false}));
    EXPECT_EQ(all[11], (KeyStroke{WXK_SHIFT, false}));
    // Eight letters of 2 strokes and 2 for Shift make 18.
    EXPECT_EQ(all.size(), 8u * 2u + 2u);
}

TEST(SyntheticInput, OtherCharactersAreOneKeyEach) {
    EXPECT_EQ(KeyStrokesFor('7'), (std::vector<KeyStroke>{{'7', true}, {'7', false}}));
    EXPECT_EQ(KeyStrokesFor(' '), (std::vector<KeyStroke>{{' ', true}, {' ', false}}));
}
