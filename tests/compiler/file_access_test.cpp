// The library's own file access against what a hostile project folder can hold.
#include "qencompiler/compiler.h"
#include "sample_project.h"
#include "temp_folder.h"
#include "tests/support/hostile_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;

const std::string kSystemFile = std::string(KOVRA_SOURCE_DIR) + "/data/qenc.sys";

// A file that cannot be opened gives an empty string, so a missing file and an empty one look the
// same to the caller.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileAccess, HostileProjectAndSourceFilesAreRefusedPromptly)
{
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        TempFolder dir;
        PalmProject project = sampleProject();
        project.sourceFiles = {"main.qc"};
        // The good project is saved before anything is planted, so a failed build can be put down
        // to main.qc and not to Hello.qen.
        ASSERT_TRUE(QenCompiler().WriteProject(dir.file("Hello.qen").c_str(), project));
        ASSERT_TRUE(hostile.plant(dir.file("main.qc")));
        ASSERT_TRUE(hostile.plant(dir.file("Hostile.qen")));

        ErrorInfo readError;
        ErrorInfo buildError;
        // Both flags start as true, so the later checks pass just when the calls ran and returned
        // false themselves.
        bool read = true;
        bool built = true;
        // The two calls share one limit of 20 seconds. On a timeout the assertion ends the test
        // before the results, which the lambda fills by reference, are looked at.
        ASSERT_TRUE(ReturnsWithin(20s, [&] {
            PalmProject loaded;
            read = QenCompiler().ReadProject(dir.file("Hostile.qen").c_str(), loaded, readError);
            built = QenCompiler().Compile(dir.file("Hello.qen").c_str(), kSystemFile.c_str(), dir.file("Hello.prc").c_str(),
                                          true, false, nullptr, nullptr, buildError);
        }));
        EXPECT_FALSE(read);
        EXPECT_EQ(readError.file, dir.file("Hostile.qen"));
        EXPECT_NE(readError.message.find("cannot open project file: "), std::string::npos) << readError.message;
        EXPECT_FALSE(built);
        // The project lists plain "main.qc", while the message has to show the name joined to the
        // project's folder.
        EXPECT_NE(buildError.message.find("cannot open source file \"" + dir.file("main.qc") + "\": "), std::string::npos)
            << buildError.message;
    }
}

TEST(FileAccess, AProjectAboveTheSizeLimitIsRefusedNamingIt)
{
    TempFolder dir;
    // Relies on the order of HostileFiles(): the last entry has to be the one that exceeds the
    // size limit.
    HostileFiles().back().plant(dir.file("Huge.qen"));
    PalmProject loaded;
    ErrorInfo error;
    EXPECT_FALSE(QenCompiler().ReadProject(dir.file("Huge.qen").c_str(), loaded, error));
    EXPECT_NE(error.message.find("larger than 256 MB"), std::string::npos) << error.message;
}

// Saving a project or writing its build output never follows a link planted beside the file.
TEST(FileAccess, WritingNeverFollowsAPlantedLink)
{
    TempFolder dir;
    TempFolder outside;
    const std::string secret = outside.write("secret", "outside");
    const std::string chosen = outside.write("Chosen.qen", "chosen");
    std::filesystem::create_symlink(chosen, dir.file("Linked.qen"));
    // These are names a predictable temporary file could have, one of them an mkstemp pattern left
    // unfilled. Writing through one of the links would overwrite "outside" in the secret file.
    for (const char* planted : {"Hello.qen.tmp", ".Hello.qen.XXXXXX", "Hello.prc.tmp"})
        std::filesystem::create_symlink(secret, dir.file(planted));

    PalmProject project = sampleProject();
    ASSERT_TRUE(QenCompiler().WriteProject(dir.file("Hello.qen").c_str(), project));
    // Renaming a planted link into place would leave a link here instead of a regular file.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("Hello.qen")));
    // The project the user opened through a link is saved where the link leads; the link stays.
    ASSERT_TRUE(QenCompiler().WriteProject(dir.file("Linked.qen").c_str(), project));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Linked.qen")));
    PalmProject reread;
    ErrorInfo error;
    // The target held the plain word "chosen", which is no project, so a successful read shows
    // that the save reached it.
    EXPECT_TRUE(QenCompiler().ReadProject(chosen.c_str(), reread, error)) << error.message;
    EXPECT_EQ(contentOf(secret), "outside");
}

}  // namespace
