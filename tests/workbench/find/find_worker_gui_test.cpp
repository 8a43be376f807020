/*
 * Runs the search worker over real files while the test pumps the event loop, because batches and
 * the finished callback reach the main thread through it. Start empties the sink and begins a
 * search, and the sink then fills batch by batch until the callback comes. The second test
 * replaces the function that posts calls to the main thread, which lets it stop the search at a
 * known point.
 */
#include "kovra/workbench/find/find_in_files_worker.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <future>

#include "find_tree.h"
#include "tests/gui_support/gui_test.h"

using workbench::FindRequest;

namespace {

// Needs no lock for its lines, since it expects each batch on the main thread, where the tests
// read them too.
class RecordingSink : public workbench::FindResultSink {
public:
    void Clear() override { lines.clear(); }
    void AppendLines(std::vector<std::string> batch) override {
        EXPECT_TRUE(wxThread::IsMain());
        ++batches;
        lines.insert(lines.end(), batch.begin(), batch.end());
    }
    std::vector<std::string> lines;
    int batches = 0;
};

}  // namespace

TEST(FindInFilesWorker, DeliversTheLinesInBatchesOnTheUserInterfaceThread) {
    FindTree tree;
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "found here\n";
    tree.Write("a.qc", text);
    RecordingSink sink;
    // The old line must be gone as soon as Start returns, before any event has been pumped.
    sink.lines = {"old"};
    workbench::FindInFilesWorker worker;
    bool finished = false;
    worker.SetOnFinished([&] { finished = true; });
    ASSERT_TRUE(worker.Start(FindRequest{"found", "*.qc", tree.Root().string(), 1}, sink));
    EXPECT_TRUE(sink.lines.empty());
    ASSERT_TRUE(guitest::WaitFor([&] { return finished; }));
    // 3000 hits, one line before them and the closing count.
    ASSERT_EQ(sink.lines.size(), 3002u);
    EXPECT_EQ(sink.lines.back(), "3000 occurrence(s) have been found.");
    EXPECT_LT(sink.batches, 100);
    EXPECT_FALSE(worker.IsRunning());
}

TEST(FindInFilesWorker, CancelEndsWithCanceledAndShutdownDropsWhatIsUnsent) {
    FindTree tree;
    std::string text;
    for (int i = 0; i < 600; ++i) text += "word\n";
    for (int f = 0; f < 3; ++f) tree.Write("d" + std::to_string(f) + "/a.qc", text);

    // The first batch holds the search until the test has cancelled it, so the cancel always
    // comes in the middle of the search.
    std::promise<void> cancelled;
    std::shared_future<void> gate = cancelled.get_future().share();
    std::atomic<bool> held{false};
    workbench::FindInFilesWorker worker([&, gate](std::function<void()> call) {
        // exchange returns false to the first caller only, so later batches pass without waiting.
        if (!held.exchange(true)) gate.wait();
        wxTheApp->CallAfter(std::move(call));
    });
    RecordingSink sink;
    bool finished = false;
    worker.SetOnFinished([&] { finished = true; });
    ASSERT_TRUE(worker.Start(FindRequest{"word", "*.qc", tree.Root().string(), 1}, sink));
    // A second search is refused while the first still runs.
    EXPECT_FALSE(worker.Start(FindRequest{"word", "*.qc", tree.Root().string(), 1}, sink));
    ASSERT_TRUE(guitest::WaitFor([&] { return held.load(); }));
    EXPECT_TRUE(worker.IsRunning());
    worker.Cancel();
    // The gate opens after Cancel, so the search cannot run on uncancelled, and before Join, which
    // would otherwise wait for a thread stuck at the gate.
    cancelled.set_value();
    worker.Join();
    ASSERT_TRUE(guitest::WaitFor([&] { return finished; }));
    EXPECT_EQ(sink.lines.back(), "Canceled");
    // A full search would give 3 files of 600 hits and two more lines, 1802.
    EXPECT_LT(sink.lines.size(), 1802u);

    RecordingSink second;
    ASSERT_TRUE(worker.Start(FindRequest{"word", "*.qc", tree.Root().string(), 1}, second));
    worker.Shutdown();
    // Pumping gives calls already queued their chance to arrive; after Shutdown they must not
    // reach the sink.
    guitest::Pump();
    EXPECT_TRUE(second.lines.empty());
}
