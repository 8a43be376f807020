/*
 * Runs three checks of text over tables of rows: a value against a pattern, an identifier's name
 * and a file name. Each row pairs an input with the verdict expected, and the two name checks also
 * fill in a message that is compared. After their tables, both name checks are called with null
 * pointers.
 */
#include "kovra/model/checks/restriction.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* pattern;
    std::string value;
    bool accepted;
};

// Numbers in braces after the dot bound the length, both ends included: for 3 and 10, texts of 2
// and 11 letters fail while 3 and 10 letters pass. A lone 5 is only an upper bound, so even the
// empty text passes, where a regular expression would want exactly five.
TEST(CheckRestriction, Table) {
    const Case cases[] = {
        {"", "anything", true},
        {".{3,10}", "ab", false},
        {".{3,10}", "abc", true},
        {".{3,10}", "abcdefghij", true},
        {".{3,10}", "abcdefghijk", false},
        {".{ 3 , 10 }", "abcd", true},
        {".{\t3,\v10\r}", "abcd", true},  // blanks, tabs, vertical tabs and CRs are skipped
        {".{\t3,\v10\r}", "ab", false},
        {".{3,\n10}", "a", true},  // a line feed is none of them: malformed, every value passes
        {".{5}", "abcdef", false},  // one bound: at most
        {".{5}", "", true},
        {".{5}", "abcde", true},
        {".{,5}", "abcdef", false},
        {".{3,}", "ab", false},  // a bound followed by a comma: at least
        {".{3,}", "abc", true},
        {".{3,}", std::string(500, 'x'), true},
        {".{}", "a", true},
        {".{}", "ab", false},
        {".{2,x}", "abc", true},  // malformed rules accept every value
        {".{2,x}", "", true},
        {".{2,x}", std::string(500, 'x'), true},
        {".{a}", "abc", true},
        {".{99999999999999999999999}", "abc", true},
        {"[a-z]+", "abc", true},
        {"[a-z]+", "abc1", false},  // the whole value must match
        {"[a-z]+", "", false},
        {"a|b", "b", true},
        {"[unclosed", "anything", false},  // does not compile: refused
        {"(", "", false},
        {"[a-z]+", std::string(4096, 'a'), true},
        {"[a-z]+", std::string(200000, 'a'), false},  // too long to match: refused, never a crash
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckRestriction(c.value, c.pattern), c.accepted) << c.pattern << " / '" << c.value << "'";
}

// The length limit lies between 31 letters, which pass, and 32, which fail. The empty text gets
// the message about letters, not the one about length.
TEST(ValidateIdentifierName, Table) {
    const std::string lettersMessage =
        "name may only contain letters, numbers, and the underscore character (_), and the name must not begin "
        "with a number. ";
    const std::string lengthMessage = "the name has to be less than 32 characters.";
    const struct {
        std::string value;
        bool accepted;
        std::string message;
    } cases[] = {
        {"_a1", true, ""},
        {"Form1", true, ""},
        {"1a", false, lettersMessage},
        {"ab-", false, lettersMessage},
        {"", false, lettersMessage},
        {"a b", false, lettersMessage},
        {std::string(31, 'a'), true, ""},
        {std::string(32, 'a'), false, lengthMessage},
        {"caf\xc3\xa9", false, lettersMessage},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so an accepted name must leave it empty and cannot show text
        // from the row before.
        std::string message;
        EXPECT_EQ(ValidateIdentifierName(&c.value, &message), c.accepted) << c.value;
        EXPECT_EQ(message, c.message) << c.value;
    }
    // A null value is refused without a message, whereas an empty text gets one. The message
    // pointer may be null too, when the caller wants only the verdict.
    std::string message;
    EXPECT_FALSE(ValidateIdentifierName(nullptr, &message));
    EXPECT_EQ(message, "");
    const std::string ok = "ok";
    EXPECT_TRUE(ValidateIdentifierName(&ok, nullptr));
}

TEST(ValidatePrcFileName, Table) {
    const struct {
        // A std::string built with an explicit length keeps the zero byte inside a row's value; a
        // plain C string would end after "My".
        std::string value;
        bool accepted;
    } cases[] = {
        {"MyApp.prc", true},
        {"My App (2).PRC", true},
        {"a-b^c$d%e@f#g'h`i~j!k{l}m+n,o;p=q[r]s.Prc", true},
        {"MyApp.prc.bak", false},
        {"MyApp", false},
        {".prc", false},
        {"MyApp.|rc", false},  // the extension is exactly prc in any case
        {"MyApp.p|c", false},
        {"My/App.prc", false},
        {"My\\App.prc", false},
        {"MyApp.pr", false},
        {"MyApp.pRc", true},
        {"a.prc", true},
        {"My.App.prc", false},  // no dot before the extension
        {"MyApp.prc ", false},
        {"MyApp\t.prc", false},
        {std::string("My\0App.prc", 10), false},
        {"caf\xc3\xa9.prc", false},
        {"MyApp.pr\xc3", false},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(ValidatePrcFileName(&c.value, &message), c.accepted) << c.value;
        EXPECT_EQ(message.empty(), c.accepted) << c.value;
        if (!c.accepted) {
            EXPECT_EQ(message, "Allow a valid file name with the file extension [prc] Ex: MyApp.prc");
        }
    }
    // The bad name differs only by a question mark before the dot, so the characters must still be
    // checked at this length.
    for (std::size_t length : {300u, 200000u}) {  // no length limit
        const std::string longName = std::string(length, 'x') + ".prc";
        EXPECT_TRUE(ValidatePrcFileName(&longName, nullptr)) << length;
        const std::string longBad = std::string(length, 'x') + "?.prc";
        EXPECT_FALSE(ValidatePrcFileName(&longBad, nullptr)) << length;
    }
    std::string message;
    EXPECT_FALSE(ValidatePrcFileName(nullptr, &message));
    EXPECT_EQ(message, "");
}

}  // namespace
