// The project description text: composed from the model, read back into it.
#include <gtest/gtest.h>

#include <memory>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "tests/model/nodes/fake_host.h"

namespace {

using nodetest::FakeHost;
using ui::AppRes;

// The property that the project reads and writes as a form's FILE text; FakeForm must use the same
// id or the forms' sources would not be found.
constexpr int kFormSource = 209;

// Stands in for a form: the description text needs only its Name and Source.
class FakeForm : public ui::Defined {
public:
    FakeForm(const std::string& name, const std::string& source) {
        AddProp(ui::kPropName, ui::prop(name), 0);
        AddProp(kFormSource, ui::prop(source), 0);
    }
};

// Each test gets its own host, whose log collects the parse errors the tests compare, and starts
// with the id pool reset.
class ProjectDescription : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }

    // The raw pointer is taken before the move, since the folder owns the form afterwards. It is
    // for use only while the project still holds the form.
    static ui::Defined* AddForm(project& p, const std::string& name, const std::string& source) {
        auto form = std::make_unique<FakeForm>(name, source);
        ui::Defined* kept = form.get();
        p.FormsFolder()->AddChild(std::move(form));
        return kept;
    }
    static std::string Source(const ui::Defined& form) { return form.GetProp(kFormSource).GetString(); }
    static bool Flag(project& p, int id) { return p.ResourceRoot().GetProp(id).GetBool(); }

    FakeHost host;  // no current project: everything must be found in the project itself
};

// Forms appear in the order they were added, and an empty value still gets its pair of tags, as
// the second form's FILE shows.
TEST_F(ProjectDescription, DefaultProjectWithTwoFormsGivesTheExpectedText) {
    project p;
    AddForm(p, "mainForm", "main.qc");
    AddForm(p, "aboutForm", "");
    p.WriteProjectXml();
    EXPECT_EQ(p.Description(),
              "<PROJECT><FILE>Project.qc</FILE><STANDALONE>0</STANDALONE><LANGUAGEFILE></LANGUAGEFILE>"
              "<DEBUG>0</DEBUG><FORMS><FORM><NAME>mainForm</NAME><FILE>main.qc</FILE></FORM>"
              "<FORM><NAME>aboutForm</NAME><FILE></FILE></FORM></FORMS></PROJECT>");
}

// The model holds the language file as an id, while the text holds its path, so writing has to
// look the file up in the project.
TEST_F(ProjectDescription, WritesTheSwitchesAndTheChosenLanguageFile) {
    project p;
    ui::Defined* language = p.AddFile("lang/de.txt", project::kLanguageFile);
    p.ResourceRoot().SetBool(AppRes::kPropStandalone, true);
    p.ResourceRoot().SetBool(AppRes::kPropDebug, true);
    p.ResourceRoot().SetInt(AppRes::kPropLanguageFile, language->Id());
    p.WriteProjectXml();
    EXPECT_EQ(p.Description(),
              "<PROJECT><FILE>Project.qc</FILE><STANDALONE>1</STANDALONE><LANGUAGEFILE>lang/de.txt</LANGUAGEFILE>"
              "<DEBUG>1</DEBUG><FORMS></FORMS></PROJECT>");
}

TEST_F(ProjectDescription, LanguageFileIdThatNamesNothingIsWrittenEmpty) {
    project p;
    // No file in this project has this id, so the lookup finds no path to write.
    p.ResourceRoot().SetInt(AppRes::kPropLanguageFile, 8765);
    p.WriteProjectXml();
    EXPECT_NE(p.Description().find("<LANGUAGEFILE></LANGUAGEFILE>"), std::string::npos);
}

// Paths and names with what XML reserves, and outside ASCII, come back unchanged; the language
// file is found in the project being filled although no project is current.
TEST_F(ProjectDescription, ReservedAndNonAsciiCharactersSurviveARoundTrip) {
    const std::string source = "Caf\xC3\xA9 & <Bar> \"quoted\" 'single'.qc";
    // The literal is split because a hex escape takes every hex digit that follows, and the "be"
    // of the next word would otherwise join \x9C.
    const std::string languagePath = "\xC3\x9C" "bersetzung & mehr/de<1>.txt";
    const std::string formName = "form&<1>";
    const std::string formSource = "forms/\xE2\x82\xAC & co.qc";

    project written;
    written.ResourceRoot().SetString(AppRes::kPropSource, source);
    written.ResourceRoot().SetInt(AppRes::kPropLanguageFile,
                                  written.AddFile(languagePath, project::kLanguageFile)->Id());
    AddForm(written, formName, formSource);
    written.WriteProjectXml();

    project read;
    // With another language file placed first, a reader that simply took the first one would fail
    // the id check below.
    read.AddFile("other.txt", project::kLanguageFile);
    ui::Defined* language = read.AddFile(languagePath, project::kLanguageFile);
    ui::Defined* form = AddForm(read, formName, "");
    // Description() gives access to the stored text itself, so assigning to it hands the text to
    // the next ReadProjectXml.
    read.Description() = written.Description();
    read.ReadProjectXml();

    EXPECT_EQ(read.ResourceRoot().GetProp(AppRes::kPropSource).GetString(), source);
    EXPECT_EQ(read.ResourceRoot().GetProp(AppRes::kPropLanguageFile).GetInt(), language->Id());
    EXPECT_EQ(Source(*form), formSource);
    // Reading uses the text up: the description is empty afterwards.
    EXPECT_TRUE(read.Description().empty());
    EXPECT_TRUE(host.log.empty());
}

// One text for a switch element, with the switch's value before the read and the value expected
// after it.
struct SwitchCase {
    const char* label;
    const char* text;  // null: element absent
    bool before;
    bool after;
};

// GoogleTest finds this overload by the argument's type and prints the label instead of the
// struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.label; }

class DescriptionSwitches : public ProjectDescription, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DescriptionSwitches, StandaloneAndDebugAreTrueExactlyForALeadingOne) {
    const SwitchCase& c = GetParam();
    // Each switch gets a project of its own, so the result for one cannot come from the other.
    for (const auto& [element, id] : {std::pair{"STANDALONE", AppRes::kPropStandalone}, std::pair{"DEBUG", AppRes::kPropDebug}}) {
        project p;
        // Where the text should decide, the switch starts at the opposite value. In the two cases
        // that keep it, it starts true, so a reader that treated a missing or empty element as 0
        // would be caught.
        p.ResourceRoot().SetBool(id, c.before);
        std::string text = "<PROJECT><FILE>x.qc</FILE>";
        // A null text leaves the element out, while "" writes an empty pair of tags. "1abc" gives
        // <DEBUG>1abc</DEBUG>, which turns the switch on by its first character; " 1" starts with
        // a blank and turns it off.
        if (c.text) text += std::string("<") + element + ">" + c.text + "</" + element + ">";
        text += "</PROJECT>";
        p.Description() = text;
        p.ReadProjectXml();
        EXPECT_EQ(Flag(p, id), c.after) << element;
    }
}

// The labels become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, DescriptionSwitches,
                         ::testing::Values(SwitchCase{"One", "1", false, true}, SwitchCase{"LeadingOne", "1abc", false, true},
                                           SwitchCase{"Zero", "0", true, false}, SwitchCase{"Word", "true", true, false},
                                           SwitchCase{"Blank", " 1", true, false},
                                           SwitchCase{"EmptyKeeps", "", true, true},
                                           SwitchCase{"AbsentKeeps", nullptr, true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// A missing FILE overwrites the default source "Project.qc" with an empty string, unlike a missing
// switch or language file, which leaves the model as it was.
TEST_F(ProjectDescription, FileIsSetAlsoWhenItsTextIsEmptyOrAbsent) {
    project p;
    p.Description() = "<PROJECT><STANDALONE>1</STANDALONE></PROJECT>";
    p.ReadProjectXml();
    EXPECT_EQ(p.ResourceRoot().GetProp(AppRes::kPropSource).GetString(), "");
    EXPECT_TRUE(Flag(p, AppRes::kPropStandalone));
}

TEST_F(ProjectDescription, ReadingTwiceLogsAParseErrorAtLineOneAndChangesNothing) {
    project p;
    p.ResourceRoot().SetBool(AppRes::kPropDebug, true);
    p.WriteProjectXml();
    // Changing the source after writing makes the first read visible, because it must bring
    // "Project.qc" back.
    p.ResourceRoot().SetString(AppRes::kPropSource, "changed.qc");
    p.ReadProjectXml();
    EXPECT_EQ(p.ResourceRoot().GetProp(AppRes::kPropSource).GetString(), "Project.qc");
    EXPECT_TRUE(host.log.empty());

    p.ResourceRoot().SetString(AppRes::kPropSource, "kept.qc");
    p.ReadProjectXml();
    EXPECT_EQ(host.log, (std::vector<std::string>{"Parsing error at line 1"}));
    EXPECT_EQ(p.ResourceRoot().GetProp(AppRes::kPropSource).GetString(), "kept.qc");
    EXPECT_TRUE(Flag(p, AppRes::kPropDebug));
}

TEST_F(ProjectDescription, MalformedTextLogsTheLineOfTheErrorAndKeepsTheModel) {
    project p;
    // The wrong end tag stands on the third line, after a complete FILE element. The source must
    // still stay "Project.qc", so nothing read before an error may reach the model. The text is
    // used up even when parsing fails.
    p.Description() = "<PROJECT>\n<FILE>new.qc</FILE>\n<DEBUG>1</FILE>\n</PROJECT>";
    p.ReadProjectXml();
    EXPECT_EQ(host.log, (std::vector<std::string>{"Parsing error at line 3"}));
    EXPECT_EQ(p.ResourceRoot().GetProp(AppRes::kPropSource).GetString(), "Project.qc");
    EXPECT_FALSE(Flag(p, AppRes::kPropDebug));
    EXPECT_TRUE(p.Description().empty());
}

// Forms are matched by exact name, not by position, and an entry without a match does not stop the
// ones after it: aboutForm is still updated after two misses.
TEST_F(ProjectDescription, FormsThatMatchNoFormAreSkipped) {
    project p;
    ui::Defined* main = AddForm(p, "mainForm", "old-main.qc");
    ui::Defined* about = AddForm(p, "aboutForm", "old-about.qc");
    p.Description() =
        "<PROJECT><FORMS><FORM><NAME>MAINFORM</NAME><FILE>wrong.qc</FILE></FORM>"
        "<FORM><NAME>gone</NAME><FILE>gone.qc</FILE></FORM>"
        "<FORM><NAME>aboutForm</NAME><FILE>about.qc</FILE></FORM></FORMS></PROJECT>";
    p.ReadProjectXml();
    EXPECT_EQ(Source(*main), "old-main.qc");  // names compare with case
    EXPECT_EQ(Source(*about), "about.qc");
}

// Reading a path that no language file has keeps the earlier choice rather than clearing it,
// whereas writing an unknown id gives an empty element.
TEST_F(ProjectDescription, LanguageFileThatNamesNothingLeavesTheChoice) {
    project p;
    ui::Defined* language = p.AddFile("de.txt", project::kLanguageFile);
    p.ResourceRoot().SetInt(AppRes::kPropLanguageFile, language->Id());
    p.Description() = "<PROJECT><LANGUAGEFILE>fr.txt</LANGUAGEFILE></PROJECT>";
    p.ReadProjectXml();
    EXPECT_EQ(p.ResourceRoot().GetProp(AppRes::kPropLanguageFile).GetInt(), language->Id());
}

}  // namespace
