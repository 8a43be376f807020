// A project folder from someone else: every file the project services read may be a FIFO, a
// device, a file that fails to read or a huge one, and every file they write may have a link
// planted at its name or beside it.
#include <chrono>
#include <filesystem>

#include "kovra/model/core/id_pool.h"
#include "kovra/project/project_wizard.h"
#include "kovra/project/user_settings.h"
#include "studio_fixture.h"
#include "tests/support/hostile_files.h"
#include "wizard_fixture.h"

namespace {

using namespace std::chrono_literals;

class RecordingPrompts : public studio::Prompts {
public:
    void Show(const std::string& text, studio::MessageKind) override { shown.push_back(text); }
    int Ask(const std::string&, studio::Buttons) override { return studio::kAnswerYes; }
    std::vector<std::string> shown;
};

bool Mentions(const std::vector<std::string>& messages, const std::string& text) {
    for (const std::string& message : messages)
        if (message.find(text) != std::string::npos) return true;
    return false;
}

using OutsideFiles = StudioTest;

TEST_F(OutsideFiles, HostileReadsAreRefusedNamingTheFileAndTheProgramGoesOn) {
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        ui.messages.clear();
        ui.opened.clear();
        if (studio->IsProjectOpen()) studio->ProjectClose(false);

        // The project's own settings file.
        const std::string path = MakeProject();
        tmp.Write("p/main.qc", "//");
        const auto settings = tmp / "p" / user_settings::kFileName;
        std::filesystem::remove(settings);
        ASSERT_TRUE(hostile.plant(settings.string()));
        bool opened = false;
        ASSERT_TRUE(ReturnsWithin(20s, [&] { opened = studio->OpenProject(path); }));
        EXPECT_TRUE(opened);
        EXPECT_TRUE(ui.opened.empty());
        EXPECT_TRUE(Mentions(ui.messages, "Cannot read the file " + settings.string() + ": ")) << ui.messages.size();
        studio->ProjectClose(false);

        // The project file itself.
        ui.messages.clear();
        const auto hostileProject = tmp / "h" / "hostile.qen";
        std::filesystem::remove_all(hostileProject.parent_path());
        std::filesystem::create_directories(hostileProject.parent_path());
        ASSERT_TRUE(hostile.plant(hostileProject.string()));
        ASSERT_TRUE(ReturnsWithin(20s, [&] { opened = studio->OpenProject(hostileProject.string()); }));
        EXPECT_FALSE(opened);
        EXPECT_FALSE(studio->IsProjectOpen());
        EXPECT_TRUE(Mentions(ui.messages, hostileProject.string()));
    }
}

TEST(OutsideWizards, AHostileDescriptionOrTemplateIsRefusedAndTheOthersStay) {
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        TempFolder base;
        AddWizard(base, "good", WizardXml("Good", "", "<Form>" + InputXml("X", "y", "STRING") + "</Form>"));
        std::filesystem::create_directories(base / "projectwizards/bad");
        ASSERT_TRUE(hostile.plant((base / "projectwizards/bad/wizard.xml").string()));
        CProjectWizard wizards(base.Path());
        RecordingPrompts prompts;
        wizards.SetPrompts(&prompts);
        ASSERT_TRUE(ReturnsWithin(20s, [&] { wizards.DiscoverWizards(); }));
        ASSERT_EQ(wizards.GetWizardCount(), 1);
        EXPECT_EQ(wizards.GetSelectedWizard()->name, "Good");

        const auto planted = base / "project/main.qc";
        std::filesystem::create_directories(planted.parent_path());
        ASSERT_TRUE(hostile.plant(planted.string()));
        bool replaced = true;
        ASSERT_TRUE(ReturnsWithin(20s, [&] { replaced = wizards.ReplaceTag(planted); }));
        EXPECT_FALSE(replaced);
        EXPECT_TRUE(Mentions(prompts.shown, "Cannot read the file " + planted.string() + ": "));
    }
}

// The settings are the program's own file in the project's folder: a link put at its name or at
// a name a temporary file would take never carries them outside.
TEST_F(OutsideFiles, UserSettingsNeverFollowALink) {
    const std::string path = MakeProject();
    const auto secret = tmp.Write("outside/secret", "outside");
    const auto settings = tmp / "p" / user_settings::kFileName;
    std::filesystem::create_symlink(secret, settings);
    for (const char* planted : {"usersetting.cfg.tmp", ".usersetting.cfg.XXXXXX", "usersetting.cfg~"})
        std::filesystem::create_symlink(secret, tmp / "p" / planted);
    ASSERT_TRUE(studio->OpenProject(path));
    ui.openFiles = {(tmp / "p/main.qc").string()};
    studio->ProjectClose(false);
    EXPECT_EQ(ReadText(secret), "outside");
    EXPECT_FALSE(std::filesystem::is_symlink(settings));
    EXPECT_EQ(ReadText(settings), user_settings::MakeText({(tmp / "p/main.qc").string()}, tmp / "p"));
}

// More objects than the id ranges hold: opening would leave some out and a save would then
// write the smaller project over the whole one.
TEST_F(OutsideFiles, AProjectBeyondTheIdPoolIsRefusedAndItsFileLeftAlone) {
    PalmProject record = SampleRecord();
    for (int i = 0; record.strings.size() <= static_cast<std::size_t>(ui::kLastControlId - ui::kFirstControlId + 1); ++i)
        record.strings.push_back(StringRecord{"text", "s" + std::to_string(i), 0});
    const std::string path = MakeProject("big", "big", record);
    const std::string before = ReadText(path);

    EXPECT_FALSE(studio->OpenProject(path));
    EXPECT_FALSE(studio->IsProjectOpen());
    EXPECT_EQ(studio->GetProjectPath(), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find(path), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("7000 resources"), std::string::npos) << ui.messages[0];
    EXPECT_FALSE(studio->ProjectSave());
    EXPECT_EQ(ReadText(path), before);

    // A project within the limit opens afterwards as ever.
    EXPECT_TRUE(studio->OpenProject(MakeProject()));
}

// A description nested far deeper than any real one is read without exhausting the stack.
TEST(OutsideWizards, ADeeplyNestedDescriptionIsRead) {
    TempFolder base;
    constexpr int kDepth = 200000;
    std::string deep;
    for (int i = 0; i < kDepth; ++i) deep += "<a>";
    deep += "deep";
    for (int i = 0; i < kDepth; ++i) deep += "</a>";
    AddWizard(base, "w", WizardXml("Na" + deep + "me", "", ""));
    CProjectWizard wizards(base.Path());
    wizards.DiscoverWizards();
    ASSERT_EQ(wizards.GetWizardCount(), 1);
    EXPECT_EQ(wizards.GetSelectedWizard()->name, "Nadeepme");
}

}  // namespace
