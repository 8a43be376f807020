/*
 * Checks the path of text from the standard streams to the output pane's queue. A StreamRedirect
 * puts its own buffers into std::cout and std::wcout and passes their text to an OutputSink, which
 * gathers it until TakePending drains it. The tests look at whole lines under two threads,
 * clearing, wakeups, the moments when held text is passed on, and the return of the original
 * buffers.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "kovra/workbench/output/line_stream_buf.h"
#include "kovra/workbench/output/output_sink.h"

namespace {

using workbench::OutputSink;
using workbench::StreamRedirect;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(OutputSink, TwoThreadsWritingTenThousandLinesEachGiveTwentyThousandWholeLines) {
    OutputSink sink;
    {
        StreamRedirect redirect(sink);
        auto writer = [](const char* name) {
            // Each line in several pieces, as formatted output writes it.
            for (int i = 0; i < 10000; ++i) std::cout << name << " line " << i << " of the build" << '\n';
        };
        std::thread a(writer, "first");
        std::thread b(writer, "second");
        a.join();
        b.join();
    }
    // Read only after both threads are joined and the redirect is gone, so nothing is still being
    // written.
    const auto lines = Lines(sink.TakePending());
    ASSERT_EQ(lines.size(), 20000u);
    std::set<std::string> expected;
    for (int i = 0; i < 10000; ++i) {
        expected.insert("first line " + std::to_string(i) + " of the build");
        expected.insert("second line " + std::to_string(i) + " of the build");
    }
    // The 20000 expected lines all differ, so the count above and this equality together mean that
    // each line came exactly once and unbroken.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
}

TEST(OutputSink, ClearingDropsPendingTextButKeepsWhatComesAfter) {
    OutputSink sink;
    unsigned clears = 0;
    sink.AppendLine("before the clear");
    sink.Clear();
    sink.AppendLine("after the clear");
    EXPECT_EQ(sink.TakePending(&clears), "after the clear\n");
    EXPECT_EQ(clears, 1u);
    EXPECT_EQ(sink.TakePending(), "");
}

TEST(OutputSink, TheWakeupComesOncePerBatchAndOnClear) {
    OutputSink sink;
    int wakeups = 0;
    sink.SetWakeup([&] { ++wakeups; });
    sink.Append("a\n");
    sink.Append("b\n");
    // Only the first Append after a drain wakes the pane.
    EXPECT_EQ(wakeups, 1);  // the pane drains both at once
    sink.TakePending();
    sink.Append("c\n");
    sink.Clear();
    // One for "a", one for "c" after the drain, and one for Clear, which wakes the pane even
    // though "c" is still pending.
    EXPECT_EQ(wakeups, 3);
    sink.SetWakeup({});
    sink.Append("d\n");
    EXPECT_EQ(wakeups, 3);
}

TEST(OutputSink, StreamTextGoesOnAtLineEndsFlushesAndLongRuns) {
    OutputSink sink;
    StreamRedirect redirect(sink);
    std::cout << "no line end yet";
    EXPECT_EQ(sink.TakePending(), "");
    std::cout.flush();
    EXPECT_EQ(sink.TakePending(), "no line end yet");
    std::cout << std::string(600, 'x');
    // A run without a line end is passed on once it reaches kHandOnAt characters; the rest of the
    // 600 stays held until std::endl.
    EXPECT_EQ(sink.TakePending(), std::string(workbench::PendingLines::kHandOnAt, 'x'));
    std::cout << std::endl;
    EXPECT_EQ(sink.TakePending(), std::string(600 - workbench::PendingLines::kHandOnAt, 'x') + "\n");
    std::wcout << L"Gr\u00fc\u00dfe \u263a" << std::endl;
    // Wide text arrives as UTF-8. The literal is split before "e" because the compiler would
    // otherwise read that letter as a further hex digit of \x9f.
    EXPECT_EQ(sink.TakePending(), "Gr\xc3\xbc\xc3\x9f" "e \xe2\x98\xba\n");
}

TEST(OutputSink, TheStreamsGetTheirOwnBuffersBackWhenTheRedirectGoes) {
    std::streambuf* narrow = std::cout.rdbuf();
    std::wstreambuf* wide = std::wcout.rdbuf();
    {
        OutputSink sink;
        // Declared after the sink, so it is destroyed first and the streams let go of the sink
        // while it still exists.
        StreamRedirect redirect(sink);
        EXPECT_NE(std::cout.rdbuf(), narrow);
    }
    EXPECT_EQ(std::cout.rdbuf(), narrow);
    EXPECT_EQ(std::wcout.rdbuf(), wide);
}

}  // namespace
