/*
 * Checks ValidateFileName against a table of names: 0 accepts, a positive result is the forbidden
 * character itself, and a negative one marks a reserved device name or a bad length.
 */
#include "kovra/support/file_name_check.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Device names match in either case and with an extension. COMn gives -6 - n and LPTn gives -15 -
// n for n from 1 to 9, so COM9 gives -15 and LPT1 -16.
TEST(ValidateFileName, Table) {
    const struct {
        std::string name;
        int expected;
    } cases[] = {
        {"main.qc", 0},
        {"CON.txt", -4},
        {"con", -4},
        {"CLOCK$", -2},
        {"aux", -3},
        {"NUL.x", -5},
        {"prn", -6},
        {"COM1", -7},
        {"COM2", -8},
        {"com9.log", -15},
        {"COMX", 0},
        {"COM0", 0},
        {"COM10", 0},
        {"LPT1", -16},
        {"LPT9.doc", -24},
        {"a:b", ':'},
        {"a*b", '*'},
        {"a?b", '?'},
        {"a\"b", '"'},
        {"a<b", '<'},
        {"a>b", '>'},
        {"a|b", '|'},
        {"a/b", '/'},
        {"a\\b", '\\'},
        {"a\tb", '\t'},
        {"...", '.'},
        {".", '.'},
        {".hidden", 0},
        {".con", 0},
        {"caf\xc3\xa9.qc", 0},  // bytes of a multi-byte character are no forbidden characters
        {"\xfe", 0},
        {std::string(255, 'a'), 0},
        {std::string(256, 'a'), -1},
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidateFileName(c.name.c_str()), c.expected) << c.name;
    EXPECT_EQ(ValidateFileName(nullptr), -1);
}

}  // namespace
