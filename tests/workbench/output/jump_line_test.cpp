/*
 * Runs ParseJumpLine over a table of output lines and compares the path and line number it finds,
 * or the absence of a jump. The bracketed folder shows that the first bracket need not be the one
 * that holds the number.
 */
#include <gtest/gtest.h>

#include "kovra/workbench/output/jump_line.h"

namespace {

TEST(JumpLine, OnlyLinesThatBeginWithAPathAndALineJump) {
    struct Case {
        const char* text;
        const char* path;  // null: no jump
        int line;
    } cases[] = {
        {"/home/a/p/mainForm.qc(12 ): syntax error", "/home/a/p/mainForm.qc", 12},
        {"/home/a/p/mainForm.qc(3): found text", "/home/a/p/mainForm.qc", 3},
        {"/home/a (copy)/x.qc(7 ): error", "/home/a (copy)/x.qc", 7},
        {"Project Sample", nullptr, 0},
        {"Build duration [1.25] ms", nullptr, 0},
        {"mainForm.qc(4 ): relative", nullptr, 0},
        {"/tmp/x.qc(abc): no number", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto target = workbench::ParseJumpLine(c.text);
        // Stops the test on a mismatch, so that the checks below neither read an empty target nor
        // compare with a null path.
        ASSERT_EQ(target.has_value(), c.path != nullptr);
        if (!target) continue;
        EXPECT_EQ(target->path, c.path);
        EXPECT_EQ(target->line, c.line);
    }
}

}  // namespace
