/*
 * Checks CLogFile through the file it writes and through the result of Write, which is 1 on
 * success and 0 when the line could not be written. The fixture's OpenLog opens a log and
 * remembers its path, which TearDown then deletes. Covered are the prefixes, the cut of long
 * messages, switching off, and writes from several threads at once.
 */
#include "kovra/support/log_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/support/path_text.h"

namespace {

// A log file name beside the test program that no other test run uses.
std::string UniqueName(const char* what) {
    return std::string("log-test-") + what + "-" + std::to_string(::getpid()) + ".log";
}

// A file that cannot be opened gives no lines.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Opens a log on a unique file beside the program and removes the file afterwards.
class LogFile : public ::testing::Test {
protected:
    void OpenLog(const char* what) {
        log.Open(UniqueName(what));
        path = log.Path();
    }
    void TearDown() override {
        // The path stays empty in a test that never calls OpenLog. Removing a file that does not
        // exist is no error, so a test may end without one.
        if (!path.empty()) std::filesystem::remove(path);
    }
    CLogFile log;
    std::string path;
};

TEST_F(LogFile, NeverOpenedWritesNothing) {
    EXPECT_EQ(log.Write("x"), 0);
    EXPECT_EQ(log.Path(), "");
}

TEST_F(LogFile, StartUpDeletesTheOldFileAndSwitchesOff) {
    const std::string name = UniqueName("startup");
    // The temporary stream closes at the end of the statement, so the old file is complete on disk
    // before the log is opened.
    std::ofstream(GetModuleDir() + name) << "left by an earlier run\n";
    OpenLog("startup");
    EXPECT_EQ(path, GetModuleDir() + name);
    EXPECT_FALSE(std::filesystem::exists(path));
    log.Enable(0);
    log.SetTimeStamps(1);
    // A log that is switched off still answers 1, unlike one that failed, but creates no file.
    EXPECT_EQ(log.Write("InitInstance"), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LogFile, LinesWithTimeStamps) {
    OpenLog("stamps");
    log.SetTimeStamps(1);
    EXPECT_EQ(log.Write("QuickParse File %s", "/p/main.qc"), 1);
    EXPECT_EQ(log.Write("%d%%", 50), 1);
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    const std::regex stamped(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d : (.*))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, stamped)) << lines[0];
    EXPECT_EQ(m[1], "QuickParse File /p/main.qc");
    ASSERT_TRUE(std::regex_match(lines[1], m, stamped)) << lines[1];
    EXPECT_EQ(m[1], "50%");
}

TEST_F(LogFile, TitlePrefixAndLongMessages) {
    OpenLog("title");
    log.SetTitleFlag(1);
    EXPECT_EQ(log.Write("%s", std::string(5000, 'm').c_str()), 1);
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = log.Title() + " : ";
    EXPECT_EQ(log.Title(), "support_test");
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u);
    // The 5000 characters are cut to 2999, and the title prefix does not count towards them.
    EXPECT_EQ(lines[0].size() - prefix.size(), 2999u);
}

TEST_F(LogFile, BadFormatAndUnopenableFile) {
    OpenLog("bad");
    const char* noFormat = nullptr;
    EXPECT_EQ(log.Write(noFormat), 0);
    CLogFile elsewhere;
    // The missing folder shows only in the result of Write.
    elsewhere.Open("no-such-folder-" + std::to_string(::getpid()) + "/x.log");
    EXPECT_EQ(elsewhere.Write("lost"), 0);
}

TEST_F(LogFile, LinesOfManyThreadsStayWhole) {
    OpenLog("threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The number t is captured by value, since the loop changes it while the threads run.
        threads.emplace_back([this, t] {
            for (int i = 0; i < 200; ++i) log.Write("thread %d line %03d %s", t, i, std::string(100, 'a' + t).c_str());
        });
    }
    for (auto& t : threads) t.join();
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 800u);
    // The back reference demands 100 copies of one letter. Each thread has its own letter, so a
    // line mixed from two threads does not match.
    const std::regex whole(R"(thread (\d) line \d{3} ([a-d])\2{99})");
    for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, whole)) << line;
}

TEST(GetLog, IsOneLog) { EXPECT_EQ(&GetLog(), &GetLog()); }

}  // namespace
