/*
 * Checks the list of open files in both directions: paths to one line of XML, and that text back
 * to paths. The first test feeds the written text to the parser.
 */
#include "kovra/project/user_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(UserSettings, OneLineWithRelativeAndEscapedPaths) {
    // Only paths below the base folder are shortened: /pother/a.qc shares the letters "/p" with it
    // but not the slash, and stays whole.
    const std::string text = user_settings::MakeText(
        {"/p/main.qc", "/x/util & <more>.qc", "/p/src/\"q\".qc", "/pother/a.qc"}, "/p/");
    EXPECT_EQ(text,
              "<SETTING><LASTOPENFILES>"
              "<FILE><PATH>main.qc</PATH></FILE>"
              "<FILE><PATH>/x/util &amp; &lt;more&gt;.qc</PATH></FILE>"
              "<FILE><PATH>src/\"q\".qc</PATH></FILE>"
              "<FILE><PATH>/pother/a.qc</PATH></FILE>"
              "</LASTOPENFILES></SETTING>");
    EXPECT_EQ(text.find('\n'), std::string::npos);

    std::string error;
    const auto paths = user_settings::ParseText(text, error);
    ASSERT_TRUE(paths);
    // Parsing undoes the escapes but leaves relative paths relative.
    EXPECT_EQ(*paths, (std::vector<std::string>{"main.qc", "/x/util & <more>.qc", "src/\"q\".qc", "/pother/a.qc"}));
}

TEST(UserSettings, NoEditorsGivesAnEmptyList) {
    EXPECT_EQ(user_settings::MakeText({}, "/p"), "<SETTING><LASTOPENFILES></LASTOPENFILES></SETTING>");
    std::string error;
    EXPECT_EQ(user_settings::ParseText("<SETTING><LASTOPENFILES/></SETTING>", error)->size(), 0u);
}

TEST(UserSettings, ABrokenFileGivesNoPathsAndTheLine) {
    std::string error;
    EXPECT_FALSE(user_settings::ParseText("<SETTING>\n<LASTOPENFILES><FILE><PATH>a.qc</PATH></FILE>\n<FILE>", error));
    EXPECT_EQ(error, "Parsing error at line 3");
}

}  // namespace
