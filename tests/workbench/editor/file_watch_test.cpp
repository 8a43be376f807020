/*
 * Runs FileWatch against real files in a temporary folder: an outside write must be reported, an
 * editor's own save or a permission change must not. The fixture registers files with a callback
 * that appends each reported id to a list under a mutex, and the tests poll that list against a
 * deadline. The id ties both ends together: Watch returns it, the callback delivers it, and 0
 * means the file was not taken. FileWatch is reached through static calls, so its state outlives a
 * fixture unless it is stopped.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "kovra/workbench/editor/monitor/file_watch.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and different tests out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("kovra-watch-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The callbacks hold this fixture's address, so the watch is stopped before lock and seen
        // are destroyed.
        FileWatch::Stop();
        fs::remove_all(folder);
    }
    // The temporary stream closes at the end of the statement, so the text has been handed to the
    // system when Write returns.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    unsigned Watch(const fs::path& path) {
        return FileWatch::AddFile(path.string(), [this](unsigned id) {
            std::lock_guard guard(lock);
            seen.push_back(id);
        });
    }
    // Returns at the first match, but a false result costs the whole deadline. The mutex is
    // released before each sleep so that the callback can add ids.
    bool SeenWithin(unsigned id, std::chrono::milliseconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            {
                std::lock_guard guard(lock);
                for (unsigned s : seen)
                    if (s == id) return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    size_t SeenCount() {
        std::lock_guard guard(lock);
        return seen.size();
    }

    fs::path folder;
    std::mutex lock;
    std::vector<unsigned> seen;
};

}  // namespace

TEST_F(FileWatchTest, SeesAnOutsideWriteWithinTwoSeconds) {
    const fs::path file = folder / "a.qc";
    Write(file, "one\n");
    const unsigned id = Watch(file);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(FileWatch::IsRunning());
    Write(file, "two two\n");
    EXPECT_TRUE(SeenWithin(id, 2000ms));
}

TEST_F(FileWatchTest, AnOwnSaveAndAPermissionChangeRaiseNoNotice) {
    const fs::path file = folder / "a.qc";
    const fs::path other = folder / "b.qc";
    Write(file, "one\n");
    Write(other, "b\n");
    unsigned id = Watch(file);
    const unsigned otherId = Watch(other);
    // The editor's own save: the entry leaves, the file is written, the entry comes back.
    FileWatch::RemoveFile(id);
    Write(file, "saved by the editor\n");
    id = Watch(file);
    ::chmod(file.c_str(), 0600);
    // A write of the other file proves the worker has looked at the folder since.
    Write(other, "changed outside\n");
    ASSERT_TRUE(SeenWithin(otherId, 2000ms));
    EXPECT_FALSE(SeenWithin(id, 300ms));
    // The count also catches a notice raised under the id that was given up before the save.
    EXPECT_EQ(SeenCount(), 1u);
}

TEST_F(FileWatchTest, IdsGrowAcrossStopsAndTheWorkerEndsWithTheLastEntry) {
    const fs::path a = folder / "a.qc";
    const fs::path b = folder / "b.qc";
    Write(a, "a");
    Write(b, "b");
    EXPECT_EQ(Watch(folder / "missing.qc"), 0u);
    const unsigned first = Watch(a);
    const unsigned second = Watch(b);
    EXPECT_GT(second, first);
    FileWatch::RemoveFile(first);
    EXPECT_TRUE(FileWatch::IsRunning());
    FileWatch::RemoveFile(second);
    EXPECT_FALSE(FileWatch::IsRunning());
    FileWatch::RemoveFile(12345);  // unknown: ignored
    // The worker had ended in between, yet numbering goes on, so an old id cannot be mistaken for
    // a new entry.
    const unsigned third = Watch(a);
    EXPECT_GT(third, second);
    FileWatch::Stop();
    EXPECT_FALSE(FileWatch::IsRunning());
    // Stopping forgot the entry: a later change is never reported.
    Write(a, "changed after stop");
    EXPECT_FALSE(SeenWithin(third, 200ms));
}
