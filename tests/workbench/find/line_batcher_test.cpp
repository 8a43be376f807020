/*
 * Drives a batcher by hand and records what it delivers when a batch is full, when lines have
 * waited long enough and when it is destroyed.
 */
#include "kovra/workbench/find/line_batcher.h"

#include <gtest/gtest.h>

using workbench::LineBatcher;

TEST(LineBatcher, HandsOnFullBatchesWaitedLinesAndTheRestAtTheEnd) {
    std::vector<std::vector<std::string>> batches;
    const auto deliver = [&](std::vector<std::string> lines) { batches.push_back(std::move(lines)); };
    {
        // An hour's wait rules out delivery by age: "a" and "b" fill a batch of two, and "c"
        // leaves when the scope ends.
        LineBatcher batcher(deliver, 2, std::chrono::hours(1));
        for (const char* line : {"a", "b", "c"}) batcher.WriteLine(line);
        batcher.Tick();  // "c" has not waited long enough
        EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    }
    EXPECT_EQ(batches.back(), std::vector<std::string>{"c"});

    batches.clear();
    LineBatcher eager(deliver, 100, std::chrono::milliseconds(0));
    eager.Tick();
    EXPECT_TRUE(batches.empty());
    eager.WriteLine("now");
    EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"now"}}));
}
