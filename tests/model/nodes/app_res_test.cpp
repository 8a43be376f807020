// The application node's creator id check and its language-file choices.
#include <gtest/gtest.h>

#include <memory>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/source_file.h"
#include "tests/model/nodes/fake_host.h"

namespace nodetest {
namespace {

// The label becomes the test's name, so it has to be unique and made of letters and digits;
// message is the exact text expected, empty for an accepted value.
struct CreatorCase {
    const char* label;
    std::string value;
    bool accepted;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CreatorCase. It prints the label because some values hold control bytes.
void PrintTo(const CreatorCase& c, std::ostream* os) { *os << c.label; }

// Compared letter by letter with what Validate reports, so a change of wording there has to be
// made here as well.
constexpr const char* kTooLong = "creatorid's length should be less or equal than 4 characters";
constexpr const char* kNotViewable = "creatorid character's must be viewable";

class CreatorIdCheck : public ::testing::TestWithParam<CreatorCase> {};

// The message starts out as "stale" to show that Validate overwrites it even when it accepts the
// value, where an empty text is expected.
TEST_P(CreatorIdCheck, AcceptsOrRefusesWithItsMessage) {
    ui::AppRes app;
    std::string message = "stale";
    EXPECT_EQ(app.Validate(ui::AppRes::kPropCreatorId, ui::Variant(GetParam().value), &message), GetParam().accepted);
    EXPECT_EQ(message, GetParam().message);
}

// FiveControls breaks both rules and expects the length message, which fixes the order of the
// checks: length first, then characters. A blank counts as viewable, a tab does not, and an empty
// id is accepted.
INSTANTIATE_TEST_SUITE_P(
    Values, CreatorIdCheck,
    ::testing::Values(CreatorCase{"Two", "ab", true, ""}, CreatorCase{"Four", "ABCD", true, ""},
                      CreatorCase{"Empty", "", true, ""}, CreatorCase{"Blank", "a b", true, ""},
                      CreatorCase{"Five", "ABCDE", false, kTooLong},
                      CreatorCase{"FiveControls", "\x01\x01\x01\x01\x01", false, kTooLong},
                      CreatorCase{"Control", std::string("a\x01"), false, kNotViewable},
                      CreatorCase{"Tab", "a\tb", false, kNotViewable},
                      // Bytes above 127 must be judged as unsigned: refused, never undefined.
                      CreatorCase{"Latin1", "a\xE9", false, kNotViewable},
                      CreatorCase{"Utf8", "\xC3\xA9", false, kNotViewable}),
    [](const auto& info) { return std::string(info.param.label); });

// Both values are longer than four characters, so they would be refused if the creator id rule
// were applied to them.
TEST(AppResValidate, OtherPropertiesAreNotHeldToTheCreatorIdRule) {
    ui::AppRes app;
    std::string message;
    EXPECT_TRUE(app.Validate(ui::AppRes::kPropVersion, ui::Variant("1.0.0 beta"), &message));
    EXPECT_TRUE(app.Validate(ui::AppRes::kPropAppName, ui::Variant("A long application name"), &message));
    EXPECT_EQ(message, "");
}

// Refresh takes no argument, so the tests steer what it finds only through host.languageFiles.
class AppResRefresh : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
    FakeHost host;
};

// The number 8123 belongs to no language file here, so Refresh has to drop it and put 0, the value
// of "(None)", in its place.
TEST_F(AppResRefresh, OffersOnlyNoneAndHoldsZeroWithoutLanguageFiles) {
    ui::AppRes app;
    app.SetInt(ui::AppRes::kPropLanguageFile, 8123);
    EXPECT_EQ(app.Refresh(), 1);
    const ui::prop& p = app.GetProp(ui::AppRes::kPropLanguageFile);
    EXPECT_EQ(p.Choices(), (std::vector<ui::Choice>{{"(None)", 0}}));
    EXPECT_EQ(p.GetInt(), 0);
}

// Choices come in folder order after "(None)", each pairing a file's name with its id. Refresh
// keeps a chosen id as long as its file is in the folder; once the French file is removed, the
// property falls back to 0 and two choices remain, "(None)" and the German file.
TEST_F(AppResRefresh, ListsTheLanguageFilesAndKeepsAChosenOne) {
    ui::LanguageFiles folder;
    auto* german = AddNew<ui::LanguageFile>(folder);
    german->SetString(ui::kPropName, "lang/de.txt");
    folder.AddChild(std::make_unique<ui::SourceFile>());  // not a language file: skipped
    auto* french = AddNew<ui::LanguageFile>(folder);
    french->SetString(ui::kPropName, "lang/fr.txt");
    host.languageFiles = &folder;

    ui::AppRes app;
    app.SetInt(ui::AppRes::kPropLanguageFile, french->Id());
    app.Refresh();
    const ui::prop& p = app.GetProp(ui::AppRes::kPropLanguageFile);
    const std::vector<ui::Choice> expected{{"(None)", 0}, {"lang/de.txt", german->Id()}, {"lang/fr.txt", french->Id()}};
    EXPECT_EQ(p.Choices(), expected);
    EXPECT_EQ(p.GetInt(), french->Id());

    // The french pointer is not used after this call; the checks below look only at the property.
    folder.RemoveById(french->Id());
    app.Refresh();
    EXPECT_EQ(app.GetProp(ui::AppRes::kPropLanguageFile).GetInt(), 0);
    EXPECT_EQ(app.GetProp(ui::AppRes::kPropLanguageFile).Choices().size(), 2u);
}

}  // namespace
}  // namespace nodetest
