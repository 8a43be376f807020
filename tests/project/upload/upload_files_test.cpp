/*
 * Runs whole uploads against a fake emulator on loopback ports and checks the lines written to the
 * output, in order, and what the fake handheld holds afterwards. A test first shapes the starting
 * state (databases on the handheld, files on disk, fields of job) and then calls Run, which
 * carries out the upload and returns its output split into lines. Which lines appear depends on
 * that state, so a database added beforehand is often there just to keep its install line out. The
 * last test replaces the port calls with a counting stub, so that it can cut the upload short
 * after a chosen number of calls.
 */
#include <gmock/gmock.h>

#include "tests/project/upload/upload_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using upload_test::UploadFixture;

// Only names the suite; the set-up is the fixture's. Inside these tests the function under test
// has to be written upload::UploadFiles, since the bare name means this class.
class UploadFiles : public UploadFixture {};

TEST_F(UploadFiles, AnEmptyHandheldGetsRuntimeMathLibAndProgramAndTheLaunch) {
    upload::PortCalls calls(Ports());
    job.launch = true;
    const auto lines = Run(calls);
    // Asserted, not expected: the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "Installing debug runtime on emulator: '" + job.programFolder + "QuillmaxRt-debug.prc'");
    EXPECT_EQ(lines[1], "Installing mathlib on emulator: '" + job.programFolder + "mathlib.prc'");
    EXPECT_EQ(lines[2], "Installing on emulator: '" + job.outputPath + "'");
    // The elapsed time differs from run to run, so only the text on both sides of it is compared.
    EXPECT_THAT(lines[3], StartsWith("Uploaded files to PalmOS Emulator completed in ["));
    EXPECT_THAT(lines[3], HasSubstr("] ms"));
    EXPECT_EQ(lines[4], "Launching Application ... SampleApp");

    // Our own databases are what the handheld now holds, by their names and versions.
    ASSERT_TRUE(fake.Device().FindDatabase("QuillmaxRT"));
    EXPECT_EQ(fake.Device().FindDatabase("QuillmaxRT")->version, 16);
    EXPECT_TRUE(fake.Device().FindDatabase("MathLib"));
    EXPECT_TRUE(fake.Device().FindDatabase("SampleApp"));
    ASSERT_EQ(fake.Device().Launches().size(), 1u);
    EXPECT_EQ(fake.Device().Launches()[0].name, "SampleApp");
}

TEST_F(UploadFiles, TheRuntimeIsReplacedOnlyBelowVersion16AndNeverForAStandaloneProgram) {
    struct Case {
        const char* what;
        int runtimeOnHandheld;  // 0: none
        bool standalone;
        bool installsRuntime;
    } cases[] = {
        {"version 15 is old", 15, false, true},
        {"version 16 stays", 16, false, false},
        {"missing runtime", 0, false, true},
        {"standalone needs none", 0, true, false},
    };
    // A new emulator for each case keeps a runtime installed by one case from being found by the
    // next. The job is shared, so standalone is set on every turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake_emulator::FakeEmulator own(upload_test::FreePorts());
        if (c.runtimeOnHandheld) own.Device().AddDatabase("QuillmaxRT", static_cast<std::uint16_t>(c.runtimeOnHandheld));
        own.Device().AddDatabase("MathLib", 1);
        upload::PortCalls calls({own.Port(0), own.Port(1)});
        job.standalone = c.standalone;
        const auto lines = Run(calls);
        ASSERT_FALSE(lines.empty());
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the text. At version 15 the runtime line comes first; at 16 the first line is a
        // different one.
        EXPECT_EQ(lines[0].rfind("Installing debug runtime", 0) == 0, c.installsRuntime) << lines[0];
        // MathLib was there: no line about it.
        for (const auto& line : lines) EXPECT_THAT(line, ::testing::Not(HasSubstr("mathlib")));
    }
}

TEST_F(UploadFiles, MissingFilesGiveWarningsAndTheRestStillRuns) {
    std::filesystem::remove(job.programFolder + "mathlib.prc");
    std::filesystem::remove(job.outputPath);
    // A current runtime gives no line of its own, which puts the mathlib warning at index 0.
    fake.Device().AddDatabase("QuillmaxRT", 16);
    upload::PortCalls calls(Ports());
    job.launch = true;
    const auto lines = Run(calls);
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "Warning: Unable to install mathlib on the emulator");
    EXPECT_EQ(lines[1], "Warning: Cannot find the project output file " + job.outputPath);
    EXPECT_THAT(lines[2], StartsWith("Uploaded files to PalmOS Emulator completed in "));
    // SampleApp was never installed, yet the line is there: it announces the attempt and does not
    // prove a launch.
    EXPECT_EQ(lines[3], "Launching Application ... SampleApp");
}

TEST_F(UploadFiles, AHostPathTooLongForTheLinkIsReportedNotSent) {
    fake.Device().AddDatabase("QuillmaxRT", 16);
    fake.Device().AddDatabase("MathLib", 1);
    // Two nested names of 120 characters lengthen the path by more than 240, while each stays
    // below the usual limit of 255 for a single file name.
    const std::filesystem::path deep = folder / std::string(120, 'd') / std::string(120, 'e');
    std::filesystem::create_directories(deep);
    const std::filesystem::path app = deep / "App.prc";
    std::filesystem::copy_file(job.outputPath, app);
    job.outputPath = app.string();
    // Checks the premise: with a path within the limit the install could succeed and the warning
    // would not be tested.
    ASSERT_GT(job.outputPath.size(), upload::kMaxHostPath);
    upload::PortCalls calls(Ports());
    const auto lines = Run(calls);
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_THAT(lines[0], StartsWith("Warning: The path is too long to send to the emulator"));
    EXPECT_THAT(lines[0], HasSubstr(job.outputPath));
    EXPECT_EQ(lines[1], "Warning: Unable to install output file on the emulator");
    EXPECT_FALSE(fake.Device().FindDatabase("SampleApp"));
}

TEST_F(UploadFiles, NoEmulatorGivesTheTwoLinesAndNothingElse) {
    fake.Stop();
    upload::PortCalls calls(Ports());
    const auto lines = Run(calls);
    // ElementsAre compares the whole vector, so an install line or a timing line after these two
    // would fail the test.
    EXPECT_THAT(lines, ElementsAre("The PalmOS Emulator is not detected to be running!",
                                   "Please read the \"Quillmax Basics->Getting Started\" section in the Quillmax "
                                   "Documentation to find out how to get and run the PalmOS emulator"));
}

}  // namespace

namespace {

// Calls that succeed and are counted; the upload is stopped once `stopAfter` of them were made.
class CountedCalls : public upload::EmulatorCalls {
public:
    bool IsEmulatorRunning() override { return Made(); }
    void StartAppLauncher() override { Made(); }
    // Answers that the database is missing, which leads the upload into its install steps and so
    // to more calls.
    bool HasDatabase(const std::string&) override { return !Made(); }
    bool InstallFile(const std::string&) override { return Made(); }
    void LaunchApp(const std::string&) override { Made(); }
    // Version 1 is below 16, so the runtime counts as old and is installed too.
    int RuntimeVersion() override { return Made() ? 1 : 0; }
    void Abandon() override {}
    int made = 0;
    int stopAfter = 0;

private:
    // Returns true so that a call can be counted and answered in one expression.
    bool Made() {
        ++made;
        return true;
    }
};

// Stopping ends the upload between two calls: no emulator call is made after the stop, wherever
// it falls (a call that does not answer is abandoned; the next one must not start).
TEST_F(UploadFiles, NoCallIsMadeOnceTheUploadIsStopped) {
    job.launch = true;
    CountedCalls all;
    // A run that is never stopped gives the total number of calls, which bounds the loop below.
    Run(all);
    ASSERT_GT(all.made, 5);
    for (int stopAfter = 1; stopAfter < all.made; ++stopAfter) {
        SCOPED_TRACE(stopAfter);
        CountedCalls calls;
        std::ostringstream out;
        // The pause callback is also the stop signal. With stopAfter 1, the first call brings made
        // to 1, the callback returns false and no second call may follow.
        upload::UploadFiles(job, calls, out, [&](std::chrono::milliseconds) { return calls.made < stopAfter; });
        // Equality catches both a call made after the stop and an upload that ended too early.
        EXPECT_EQ(calls.made, stopAfter);
    }
}

}  // namespace
