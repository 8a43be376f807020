/*
 * Runs the registered tests with std::cout diverted through a tee and keeps the verdict for
 * LastRunPassed, as RunAllTests returns 0 either way. Listeners on the runner's event manager end
 * the run when activation is lost and, in an unattended run, deal with message boxes. The run's
 * state sits in plain variables without a lock, so calls belong on one thread; the running flag
 * turns away a second run started from messages the tests pump.
 */
#include "kovra/verification/test_runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <streambuf>

#include <cppunit/CompilerOutputter.h>
#include <cppunit/TestListener.h>
#include <cppunit/TestResult.h>
#include <cppunit/extensions/TestFactoryRegistry.h>
#include <cppunit/ui/text/TestRunner.h>

#include "kovra/verification/activation_guard.h"
#include "kovra/verification/unattended_message_boxes.h"

namespace verification {

extern const int kFixturesRegistered;

namespace {

bool running = false;
bool lastPassed = false;
std::string fixtureFolder;

// Sends what is written both to the stream it replaces (the Build pane) and to the process's
// own standard output, so that a run under CTest or a terminal shows its report too.
class TeeBuffer : public std::streambuf {
public:
    explicit TeeBuffer(std::streambuf* first) : first_(first) {}

protected:
    int overflow(int c) override {
        // An end-of-file value carries no character, so it counts as success without writing. The
        // byte 0xFF arrives as 255 and is written like any other.
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char ch = static_cast<char>(c);
        if (first_ != nullptr) first_->sputc(ch);
        std::fputc(ch, stdout);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (first_ != nullptr) first_->sputn(s, n);
        std::fwrite(s, 1, static_cast<size_t>(n), stdout);
        return n;
    }
    int sync() override {
        std::fflush(stdout);
        return first_ != nullptr ? first_->pubsync() : 0;
    }

private:
    std::streambuf* first_;
};

// Stops the run after the test in which Kovra lost activation.
class StopOnLostActivation : public CppUnit::TestListener {
public:
    explicit StopOnLostActivation(CppUnit::TestResult& result) : result_(result) {}
    // CppUnit books an exception as an error of the one test and goes on to the next, so the run
    // has to be stopped explicitly.
    void endTest(CppUnit::Test*) override {
        if (ActivationLost()) result_.stop();
    }

private:
    CppUnit::TestResult& result_;
};

}  // namespace

int RunAllTests(bool unattended) {
    if (running || kFixturesRegistered == 0) return 0;
    running = true;
    ResetActivationLost();

    std::streambuf* previous = std::cout.rdbuf();
    TeeBuffer tee(previous);
    std::cout.rdbuf(&tee);
    {
        CppUnit::TextUi::TestRunner runner;
        runner.addTest(CppUnit::TestFactoryRegistry::getRegistry().makeTest());
        runner.setOutputter(new CppUnit::CompilerOutputter(&runner.result(), std::cout));
        StopOnLostActivation stopper(runner.eventManager());
        runner.eventManager().addListener(&stopper);
        // Declared after the runner and so destroyed before it: the destructor still needs the
        // event manager to take its listener off.
        std::optional<UnattendedMessageBoxes> boxes;
        if (unattended) boxes.emplace(runner.eventManager());
        // KOVRA_BVT_TEST names one test to run alone, for a developer chasing a failure.
        const char* only = std::getenv("KOVRA_BVT_TEST");
        // A run cut short by lost activation does not count as passed, even if no test failed.
        lastPassed = runner.run(only != nullptr ? only : "", false, true, true) && !ActivationLost();
        runner.eventManager().removeListener(&stopper);
        if (ActivationLost()) std::cout << "Verification stopped: Kovra is no longer the active program." << std::endl;
    }
    std::cout.flush();
    // The tee lives on this function's stack, so std::cout must get its old buffer back before
    // returning.
    std::cout.rdbuf(previous);
    running = false;
    return 0;
}

bool LastRunPassed() { return lastPassed; }

bool IsRunning() { return running; }

void SetFixtureFolder(const std::string& folder) { fixtureFolder = folder; }

std::string FixtureFolder() {
    if (!fixtureFolder.empty()) return fixtureFolder;
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A relative or empty XDG_DATA_HOME is ignored. With HOME=/home/user the result is then
    // /home/user/.local/share/kovra/quillmax_unittests.
    if (data != nullptr && *data == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home != nullptr ? home : "/tmp") / ".local" / "share";
    }
    return (base / "kovra" / "quillmax_unittests").string();
}

}  // namespace verification
