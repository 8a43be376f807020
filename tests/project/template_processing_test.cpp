#include <stdexcept>

#include "kovra/project/project_wizard.h"
#include "kovra/project/studio_ui.h"
#include "wizard_fixture.h"

namespace {

class RecordingPrompts : public studio::Prompts {
public:
    void Show(const std::string& text, studio::MessageKind) override { shown.push_back(text); }
    int Ask(const std::string&, studio::Buttons) override { return studio::kAnswerYes; }
    std::vector<std::string> shown;
};

// One wizard with the given forms, discovered and selected.
struct TagFixture {
    explicit TagFixture(const std::string& forms, const std::string& templates = "") {
        AddWizard(base, "w", WizardXml("W", templates, forms));
        wizards.DiscoverWizards();
        wizards.SetPrompts(&prompts);
    }
    TempFolder base;
    CProjectWizard wizards{base.Path()};
    RecordingPrompts prompts;
};

TEST(TemplateProcessing, TagsAreReplacedExactlyChainedAndInOrder) {
    TagFixture f("<Form>" + InputXml("Name", "demo %Later%", "STRING") + InputXml("Later", "late", "STRING") +
                 InputXml("Count", "3", "NUMBER") + InputXml("On", "FALSE", "BOOL") + "</Form>");
    auto& inputs = f.wizards.GetSelectedWizard()->forms[0]->inputs;
    inputs.GetPropByName("On").SetBool(true);  // as a page would have set it

    const std::string original =
        "%Name% and %Name%; %name% stays; %Count% %On% id=%ID% %Unknown% %Name";
    const auto file = f.base.Write("out/file.qc", original);
    ASSERT_TRUE(f.wizards.ReplaceTag(file));
    // The value of Name holds the tag of a later input, which is then replaced too.
    EXPECT_EQ(ReadText(file), "demo late and demo late; %name% stays; 3 True id=0 %Unknown% %Name");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(TemplateProcessing, TheFirstFormWinsAnInputNameBothShare) {
    TagFixture f("<Form>" + InputXml("Title", "first", "STRING") + "</Form><Form>" +
                 InputXml("Title", "second", "STRING") + "</Form>");
    const auto file = f.base.Write("t.txt", "[%Title%]");
    ASSERT_TRUE(f.wizards.ReplaceTag(file));
    EXPECT_EQ(ReadText(file), "[first]");
}

TEST(TemplateProcessing, BytesAndLineEndsAreKept) {
    TagFixture f("<Form>" + InputXml("X", "y", "STRING") + "</Form>");
    const std::string original = std::string("a\r\nb\n\xff\xfe %X%\r\n", 14);
    const auto file = f.base.Write("t.bin", original);
    ASSERT_TRUE(f.wizards.ReplaceTag(file));
    EXPECT_EQ(ReadText(file), std::string("a\r\nb\n\xff\xfe y\r\n", 12));
}

TEST(TemplateProcessing, AProjectFileTakesTheValuesInTheHandheldsCharacterSet) {
    TagFixture f("<Form>" + InputXml("Title", "Caf\u00E9 \u20AC \u2192", "STRING") + "</Form>");
    const struct {
        const char* file;
        std::string written;
    } cases[] = {
        {"p/app.qen", "launcherName=Caf\xE9 \x80 ?\n"},
        {"p/APP.QEN", "launcherName=Caf\xE9 \x80 ?\n"},
        {"p/app.qc", "launcherName=Caf\u00E9 \u20AC \u2192\n"},  // sources stay UTF-8
    };
    for (const auto& c : cases) {
        const auto file = f.base.Write(c.file, "launcherName=%Title%\n");
        ASSERT_TRUE(f.wizards.ReplaceTag(file));
        EXPECT_EQ(ReadText(file), c.written) << c.file;
    }
}

TEST(TemplateProcessing, FailuresLeaveTheOriginalAndStopTheProcessing) {
    TagFixture f("<Form>" + InputXml("X", "y", "STRING") + "</Form>",
                 "<File>one.qc</File><File>two.qc</File><File>three.qc</File>");
    const auto project = f.base / "project";

    // The second file is empty: the first stays rewritten, the third untouched.
    f.base.Write("project/one.qc", "%X%");
    f.base.Write("project/two.qc", "");
    f.base.Write("project/three.qc", "%X%");
    EXPECT_THROW(f.wizards.ProcessTemplateFiles(project), std::out_of_range);
    EXPECT_EQ(ReadText(project / "one.qc"), "y");
    EXPECT_EQ(ReadText(project / "three.qc"), "%X%");
    EXPECT_TRUE(f.prompts.shown.empty());  // an empty file shows nothing

    // A missing file is reported.
    std::filesystem::remove(project / "two.qc");
    EXPECT_THROW(f.wizards.ProcessTemplateFiles(project), std::out_of_range);
    EXPECT_EQ(f.prompts.shown.size(), 1u);

    f.base.Write("project/two.qc", "%X% two");
    EXPECT_TRUE(f.wizards.ProcessTemplateFiles(project));
    EXPECT_EQ(ReadText(project / "two.qc"), "y two");
}

// The folder of a new project comes from an archive or a colleague's wizard: a link in it
// never carries the rewritten text outside, whether it stands at a template's own name or at a
// name the temporary file could take.
TEST(TemplateProcessing, LinksNeverCarryTheWriteOutside) {
    TagFixture f("<Form>" + InputXml("X", "y", "STRING") + "</Form>");
    const auto outside = f.base.Write("outside/secret.qc", "%X% outside");
    const auto project = f.base / "project";
    const auto plain = f.base.Write("project/plain.qc", "%X% plain");
    for (const char* planted : {"plain.qc.tmp", ".plain.qc.XXXXXX"})
        std::filesystem::create_symlink(outside, project / planted);
    std::filesystem::create_symlink(outside, project / "linked.qc");

    ASSERT_TRUE(f.wizards.ReplaceTag(plain));
    EXPECT_EQ(ReadText(plain), "y plain");
    ASSERT_TRUE(f.wizards.ReplaceTag(project / "linked.qc"));
    EXPECT_FALSE(std::filesystem::is_symlink(project / "linked.qc"));
    EXPECT_EQ(ReadText(project / "linked.qc"), "y outside");
    EXPECT_EQ(ReadText(outside), "%X% outside");
}

TEST(TemplateProcessing, NoSelectedWizardIsARangeError) {
    TempFolder base;
    CProjectWizard wizards(base.Path());
    EXPECT_THROW(wizards.ProcessTemplateFiles(base.Path()), std::out_of_range);
}

}  // namespace
