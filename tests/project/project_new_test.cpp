/*
 * Drives ProjectNew from a selected wizard to the files on disk and checks what the service
 * reports afterwards. StudioTest supplies the service, a temporary folder and a recording window,
 * whose message count tells success from refusal. The first test follows the shipped wizard
 * through its inputs, the renamed files and the record read back; the others cover clashing files,
 * a failing template, backslash paths and a missing selection. A wizard has to be discovered and
 * selected, and its inputs set, before the call.
 */
#include "kovra/model/project_root/project.h"
#include "studio_fixture.h"
#include "wizard_fixture.h"

namespace {

using New = StudioTest;

// Discovery has to come first, since the name is looked up among the wizards it found. A failed
// ASSERT_EQ leaves only this helper: the test is marked as failed, but its body goes on.
void SelectShippedWizard(CDevStudio& studio) {
    studio.GetWizard().DiscoverWizards();
    studio.GetWizard().SelectWizardByName("Palm Application");
    ASSERT_EQ(studio.GetWizard().GetSelectedWizard()->name, "Palm Application");
}

TEST_F(New, TheShippedWizardMakesAProjectNamedAfterTheDeveloper) {
    SelectShippedWizard(*studio);
    // Held by reference, so the values set here land in the wizard's own form, from which the tags
    // are filled.
    auto& inputs = studio->GetWizard().GetSelectedWizard()->forms.at(0)->inputs;
    inputs.GetPropByName("AppTitle").SetString("Demo & Co");
    inputs.GetPropByName("CreatorID").SetString("DeMo");

    studio->ProjectNew("demo", tmp.Path().string());
    const auto folder = tmp / "demo";
    // The streamed front() is evaluated only when the check fails, which means a message exists,
    // so an empty list is not read.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    ASSERT_TRUE(studio->IsProjectOpen());
    EXPECT_EQ(studio->GetProjectPath(), (folder / "demo.qen").string());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "demo.qen"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "demo.qc"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "mainForm.qc"));
    // The template's project.qen and project.qc may exist only under the new name, as demo.qen and
    // demo.qc, while mainForm.qc keeps its own.
    EXPECT_FALSE(std::filesystem::exists(folder / "project.qen"));
    EXPECT_FALSE(std::filesystem::exists(folder / "project.qc"));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension() == ".tmp", false) << entry.path();

    // The saved file holds the application "app" with its source file first.
    const PalmProject saved = ReadRecord(folder / "demo.qen");
    // The application name does not follow the name given to ProjectNew: the file is demo.qen, yet
    // appName, and with it GetProjectName below, is "app".
    EXPECT_EQ(saved.appName, "app");
    ASSERT_FALSE(saved.sourceFiles.empty());
    EXPECT_EQ(saved.sourceFiles.front(), "demo.qc");
    EXPECT_NE(std::find(saved.sourceFiles.begin(), saved.sourceFiles.end(), "mainForm.qc"), saved.sourceFiles.end());
    EXPECT_EQ(saved.launcherName, "Demo & Co");
    EXPECT_EQ(saved.creatorId, "DeMo");
    EXPECT_EQ(saved.dbName, "MyApplication");
    ASSERT_EQ(saved.forms.size(), 1u);
    EXPECT_EQ(saved.forms[0].name, "mainForm");
    EXPECT_EQ(saved.forms[0].text, "Demo & Co");
    EXPECT_NE(saved.description.find("<FILE>demo.qc</FILE>"), std::string::npos) << saved.description;
    EXPECT_NE(saved.description.find("<NAME>mainForm</NAME><FILE>mainForm.qc</FILE>"), std::string::npos);

    // Tags in the sources are replaced too.
    EXPECT_NE(ReadText(folder / "mainForm.qc").find("The main form of Demo & Co."), std::string::npos);
    EXPECT_NE(ReadText(folder / "mainForm.qc").find("handler mainForm.onopen()"), std::string::npos);
    // No percent sign at all may remain, so a literal one added to the shipped project.qc would
    // fail here just like an unreplaced tag.
    EXPECT_EQ(ReadText(folder / "demo.qc").find('%'), std::string::npos);
    EXPECT_FALSE(studio->IsProjectModified());
    EXPECT_EQ(studio->GetProjectName(), "app");
}

TEST_F(New, AFolderHoldingAFileOfTheNewProjectIsRefusedAndTheOpenProjectStays) {
    SelectShippedWizard(*studio);
    studio->ProjectNew("open", tmp.Path().string());
    ASSERT_TRUE(studio->IsProjectOpen());
    const std::string open = studio->GetProjectPath();
    // The first three are names the finished project would use. The last is the template's own
    // name, refused as well although a finished project no longer holds it.
    for (const std::string existing : {"demo/demo.qen", "demo/demo.qc", "demo/mainForm.qc", "demo/project.qen"}) {
        SCOPED_TRACE(existing);
        TempFolder folder;
        // Cleared in each round, so that the count below holds this refusal alone.
        ui.messages.clear();
        folder.Write(existing, "keep me");
        SelectShippedWizard(*studio);
        studio->ProjectNew("demo", folder.Path().string());
        EXPECT_EQ(ui.messages.size(), 1u);
        // The refusal comes before the open project would be closed.
        EXPECT_TRUE(studio->IsProjectOpen());
        EXPECT_EQ(studio->GetProjectPath(), open);
        EXPECT_EQ(ReadText(folder / existing), "keep me");
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) ++files;
        EXPECT_EQ(files, 2u);  // the folder and the one file
    }
}

TEST_F(New, AFailingTemplateLeavesNothingBehind) {
    TempFolder base;
    // The empty empty.qc makes the creation fail, because tag replacement stops at an empty file.
    // It stands second in the list, so project.qen has been handled by then.
    AddWizard(base, "w",
              WizardXml("W", "<File>project.qen</File><File>empty.qc</File>",
                        "<Form>" + InputXml("X", "y", "STRING") + "</Form>"));
    base.Write("projectwizards/w/template/project.qen", "QENPROJECT 1\nappName=%X%\nend project\n");
    base.Write("projectwizards/w/template/project.qc", "// %X%");
    base.Write("projectwizards/w/template/empty.qc", "");
    CDevStudio other(base.Path());
    other.SetUi(ui.Ui());
    // No wizard is selected by hand: discovery leaves the first one selected.
    other.GetWizard().DiscoverWizards();
    other.ProjectNew("demo", tmp.Path().string());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(other.IsProjectOpen());
    EXPECT_FALSE(std::filesystem::exists(tmp / "demo"));

    // Into an existing folder: only what the creation copied goes again.
    tmp.Write("demo/notes.txt", "mine");
    other.ProjectNew("demo", tmp.Path().string());
    // The messages are not cleared between the attempts, so the second failure raises the count
    // from 1 to 2.
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ReadText(tmp / "demo/notes.txt"), "mine");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tmp / "demo")) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(New, TemplateFilesListedWithBackslashesAreFoundAndFilled) {
    TempFolder base;
    AddWizard(base, "w",
              WizardXml("W", "<File>project.qen</File><File>src\\main.qc</File>",
                        "<Form>" + InputXml("X", "filled", "STRING") + "</Form>"));
    base.Write("projectwizards/w/template/project.qen", "QENPROJECT 1\nappName=%X%\nsourceFile=src/main.qc\nend project\n");
    base.Write("projectwizards/w/template/project.qc", "// main\n");
    base.Write("projectwizards/w/template/src/main.qc", "// %X%\n");
    CDevStudio other(base.Path());
    other.SetUi(ui.Ui());
    other.GetWizard().DiscoverWizards();
    ASSERT_EQ(other.GetWizard().GetWizardCount(), 1);
    // Discovery has turned src\main.qc into src/main.qc. On POSIX a backslash is an ordinary
    // character in a file name, so the path as written would not lead into the src folder.
    EXPECT_EQ(other.GetWizard().GetWizard(0)->templateFiles, (std::vector<std::string>{"project.qen", "src/main.qc"}));
    other.ProjectNew("demo", tmp.Path().string());
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_TRUE(other.IsProjectOpen());
    EXPECT_EQ(ReadText(tmp / "demo/src/main.qc"), "// filled\n");
}

TEST_F(New, WithoutASelectedWizardNothingHappens) {
    studio->ProjectNew("demo", tmp.Path().string());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(studio->IsProjectOpen());
    EXPECT_FALSE(std::filesystem::exists(tmp / "demo"));
}

}  // namespace
