#include "kovra/workbench/app/assert_logging.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/debug.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kovra/support/log_file.h"

// A failed wx assertion goes to the log and the program goes on: no dialog waits for a click.
TEST(AssertLogging, AFailedAssertionIsLoggedAndTheProgramGoesOn) {
    const auto path = std::filesystem::temp_directory_path() / ("kovra-assert-" + std::to_string(getpid()) + ".log");
    GetLog().OpenAt(path.string());
    GetLog().Enable(1);
    workbench::LogAssertionsInsteadOfAsking();
    bool wentOn = false;
    wxFAIL_MSG("invalid itemid value");
    wentOn = true;
    wxSetDefaultAssertHandler();
    GetLog().Enable(0);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(wentOn);
    EXPECT_NE(text.str().find("Assertion failed: "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("invalid itemid value"), std::string::npos) << text.str();
    std::filesystem::remove(path);
}
