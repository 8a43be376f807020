/*
 * Opens projects through the studio service and checks what is refused, asked, announced and kept.
 * A false result has two meanings, and the cancelled flag tells them apart: set when the user's
 * answer stopped the open, clear when the path or the file was refused. A project that is already
 * open goes through the ordinary close first, with its questions, and a stop there keeps it open.
 * A successful open makes the project folder the current folder and reports the path to the list
 * of recent projects.
 */
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/res/string_table.h"
#include "studio_fixture.h"

namespace {

using Open = StudioTest;

TEST_F(Open, InvalidPathsAreRefusedBeforeAnythingCloses) {
    const std::string current = MakeProject("current");
    ASSERT_TRUE(studio->OpenProject(current));
    tmp.Write("other/notes.txt", "x");
    // In turn: no path, a folder that does not exist, a wrong ending, an ending with no name
    // before it, and a well-formed path whose file is missing. The last is refused like the others
    // but shows no message.
    const struct {
        std::string path;
        bool message;
    } cases[] = {
        {"", true},
        {(tmp / "missing-folder/x.qen").string(), true},
        {(tmp / "other/notes.txt").string(), true},
        {(tmp / "other/.qen").string(), true},
        {(tmp / "other/missing.qen").string(), false},  // a valid path without a file is only logged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ui.messages.clear();
        // Starts true, so the false checked below must have been written by the call.
        bool cancelled = true;
        EXPECT_FALSE(studio->ProjectOpen(c.path, cancelled));
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(ui.messages, c.message ? std::vector<std::string>{"Failed to open project at an invalid path"}
                                         : std::vector<std::string>{});
        EXPECT_TRUE(studio->IsProjectOpen());
        // The project opened at the start is still there after every refusal, so the path is
        // judged before the close begins.
        EXPECT_EQ(studio->GetProjectPath(), current);
    }
}

TEST_F(Open, AnUnreadableFileShowsTheMessageWithItsPath) {
    // An empty file, one with readable lines that do not make up a project, and stray control
    // bytes all end in the same single message.
    for (const std::string content : {"", "QENPROJECT 1\nappName=x\n", "garbage\x01\x02"}) {
        SCOPED_TRACE(content);
        ui.messages.clear();
        const auto path = tmp.Write("bad/bad.qen", content);
        EXPECT_FALSE(studio->OpenProject(path.string()));
        // Asserted, because the next check indexes the list.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "Unable to open this project [" + path.string() +
                                      "]. The project file is invalid or does not exist.");
        EXPECT_FALSE(studio->IsProjectOpen());
        EXPECT_EQ(studio->GetProjectPath(), "");
    }
}

TEST_F(Open, OpeningSetsStateFolderAndNotifiesTheWindows) {
    const std::string path = MakeProject();
    bool cancelled = true;
    ASSERT_TRUE(studio->ProjectOpen(path, cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(studio->GetProjectState(), 1);
    EXPECT_EQ(studio->GetProjectPath(), path);
    EXPECT_EQ(studio->GetProjectFileName(), "sample.qen");
    // The project folder is kept with a slash at its end, so a file name can be appended directly.
    EXPECT_EQ(studio->GetProjectFolder(), (tmp / "p").string() + "/");
    EXPECT_EQ(std::filesystem::current_path(), tmp / "p");
    EXPECT_EQ(studio->GetProjectName(), "sample");
    EXPECT_EQ(studio->GetOutputPath(), (tmp / "p/sample.prc").string());
    EXPECT_EQ(ui.recent, std::vector<std::string>{path});
    EXPECT_EQ(ui.showTreesCalls, 1);
    EXPECT_TRUE(ui.messages.empty());

    // Objects are found by id in the resource tree, then in the file tree.
    ASSERT_NE(studio->GetPtr(1000), nullptr);
    EXPECT_EQ(studio->GetPtr(1000)->GetProp(ui::kPropName).GetString(), "mainForm");
    EXPECT_EQ(studio->GetPtr(1002)->GetProp(ui::kPropName).GetString(), "okButton");
    // An id that neither tree holds gives null, so callers have to test the pointer.
    EXPECT_EQ(studio->GetPtr(7999), nullptr);
    const auto current = studio->GetCurrentProject();
    ASSERT_FALSE(current->SourceFilesFolder()->Children().empty());
    const int fileId = current->SourceFilesFolder()->Children().front()->Id();
    // File nodes have ids from 8000 up, apart from resource ids such as 1000 and 1002, so one
    // lookup by id can serve both trees.
    EXPECT_GE(fileId, 8000);
    // The addresses are compared: the lookup returns the node in the tree itself, not a copy.
    EXPECT_EQ(studio->GetPtr(fileId), current->SourceFilesFolder()->Children().front().get());
    int id = 0;
    EXPECT_TRUE(studio->FindResourceIdByName("okButton", id));
    EXPECT_EQ(id, 1002);
    EXPECT_FALSE(studio->FindResourceIdByName("nothing", id));
}

TEST_F(Open, ARelativePathStillNamesTheProjectAfterTheFolderMoved) {
    const std::string full = MakeProject();
    std::filesystem::current_path(tmp.Path());
    // The open changes the current folder to p, where the same relative path would mean
    // p/p/sample.qen. The path therefore has to be made absolute before the folder moves, and the
    // check for p/p below would catch a save that went astray.
    ASSERT_TRUE(studio->OpenProject("p/sample.qen"));
    EXPECT_EQ(std::filesystem::current_path(), tmp / "p");
    EXPECT_EQ(studio->GetProjectPath(), full);
    EXPECT_EQ(ui.recent, std::vector<std::string>{full});

    // The save and the close reach the project's own files, without asking for a path.
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_TRUE(ui.saveDialogDefaults.empty());
    EXPECT_FALSE(std::filesystem::exists(tmp / "p/p"));
    EXPECT_EQ(studio->ProjectClose(false), 7);
    EXPECT_TRUE(std::filesystem::is_regular_file(tmp / "p/usersetting.cfg"));
}

TEST_F(Open, TheSameProjectAgainIsReportedAndStaysOpen) {
    const std::string path = MakeProject();
    ASSERT_TRUE(studio->OpenProject(path));
    const auto before = studio->GetCurrentProject();
    bool cancelled = true;
    // Opening the project that is already open counts as success, although nothing is loaded.
    EXPECT_TRUE(studio->ProjectOpen(path, cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Project is already loaded."});
    // The same object as before, so the model was not read again and edits in memory would
    // survive.
    EXPECT_EQ(studio->GetCurrentProject().Get(), before.Get());
    EXPECT_EQ(ui.closeAllCalls, 0);
}

TEST_F(Open, AnotherSpellingOfTheOpenFileIsTheSameProjectAndAnotherFileIsNot) {
    const std::string path = MakeProject("p", "sample");
    ASSERT_TRUE(studio->OpenProject(path));
    bool cancelled = true;
    // The extra "./" makes the text differ while the file is the same, so comparing the strings
    // alone would not recognise it.
    EXPECT_TRUE(studio->ProjectOpen((tmp / "p/./sample.qen").string(), cancelled));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Project is already loaded."});

    // Two files whose names differ only in letter case are two projects on this file system.
    const std::string other = MakeProject("p", "SAMPLE");
    ui.messages.clear();
    EXPECT_TRUE(studio->ProjectOpen(other, cancelled));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(studio->GetProjectPath(), other);
}

TEST_F(Open, AReadOnlyProjectIsOpenedOnlyAfterYes) {
    const std::string path = MakeProject();
    // Leaves read permission alone for owner and group, which makes the file read-only.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // One answer for each of the two attempts below: no cancels the first, yes lets the second
    // through.
    ui.answers = {studio::kAnswerNo, studio::kAnswerYes};
    bool cancelled = false;
    EXPECT_FALSE(studio->ProjectOpen(path, cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(studio->IsProjectOpen());
    EXPECT_TRUE(studio->ProjectOpen(path, cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(studio->IsProjectOpen());
    // Two equal entries: the question comes again on the second attempt, as the refusal is not
    // remembered.
    EXPECT_EQ(ui.questions, std::vector<std::string>(2, res::LoadString(12218)));
}

TEST_F(Open, AnotherProjectClosesTheCurrentOneFirst) {
    const std::string first = OpenCanonicalProject("first");
    const std::string second = MakeProject("second");
    ASSERT_TRUE(studio->OpenProject(second));
    EXPECT_EQ(studio->GetProjectPath(), second);
    // One close for two opens, because the first open found nothing to close.
    EXPECT_EQ(ui.closeAllCalls, 1);
    EXPECT_EQ(ui.clearBarsCalls, 1);
    EXPECT_TRUE(ui.questions.empty());  // nothing was modified
}

TEST_F(Open, CancelInTheCloseQuestionKeepsTheCurrentProject) {
    const std::string first = OpenCanonicalProject("first");
    PalmProject changed = ReadRecord(first);
    changed.appName = "changed";
    // The file is changed from outside while the project is open. The model in memory no longer
    // matches it, which is enough for the close to ask.
    WriteRecord(first, changed);
    const std::string second = MakeProject("second");
    ui.answers = {studio::kAnswerCancel};
    bool cancelled = false;
    EXPECT_FALSE(studio->ProjectOpen(second, cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ui.questions, std::vector<std::string>{res::LoadString(12003)});
    EXPECT_EQ(studio->GetProjectPath(), first);
    EXPECT_TRUE(studio->IsProjectOpen());
}

TEST_F(Open, OpenProjectDialogRemembersTheFolder) {
    const std::string path = MakeProject();
    // A dialog left without a choice opens nothing and returns false.
    ui.openChoice = std::nullopt;
    EXPECT_FALSE(studio->OpenProjectDialog());
    ui.openChoice = path;
    EXPECT_TRUE(studio->OpenProjectDialog());
    // The profile holds the folder without the slash at its end that GetProjectFolder gives.
    EXPECT_EQ(GetProfile().ReadString("APPWIZ", "LastDirectory", ""), (tmp / "p").string());
    EXPECT_TRUE(studio->OpenProjectDialog());  // the same project again: already loaded
    // The last dialog started in the folder that the successful open before it had stored.
    EXPECT_EQ(ui.openDialogStarts.back(), (tmp / "p").string());
}

}  // namespace

namespace {

TEST_F(Open, FormsAreFoundByTheirSourceFile) {
    // Zero stands for no form, here because no project is open.
    EXPECT_EQ(studio->FindFormOfSourceFile("/x/mainForm.qc"), 0);  // no project yet
    ASSERT_TRUE(studio->OpenProject(MakeProject()));
    EXPECT_EQ(studio->FindFormOfSourceFile((tmp / "p/mainForm.qc").string()), 1000);
    // Letter case is ignored in this match, so MAINFORM.QC still finds form 1000. The
    // application's source sample.qc belongs to no form and gives zero.
    EXPECT_EQ(studio->FindFormOfSourceFile((tmp / "p/MAINFORM.QC").string()), 1000);
    EXPECT_EQ(studio->FindFormOfSourceFile((tmp / "p/sample.qc").string()), 0);
}

}  // namespace

namespace {

TEST_F(Open, WithAutoSaveAFailedSaveCanStopTheOpen) {
    studio->CreateOptions();
    ASSERT_TRUE(studio->GetOptions());
    EXPECT_EQ(studio->GetOptions()->GetNumber(kOptGridWidth), 8);  // a fresh profile
    // With auto save on, the close inside the open saves without asking first. The one question
    // left comes after the save has failed, and answering no to it stops both the close and the
    // open.
    studio->GetOptions()->GetProp(kOptAutoSave).SetBool(true);

    const std::string first = OpenCanonicalProject("first");
    const std::string second = MakeProject("second");
    std::filesystem::remove(first);  // the save now asks for a path, and is cancelled
    ui.answers = {studio::kAnswerNo};
    bool cancelled = false;
    EXPECT_FALSE(studio->ProjectOpen(second, cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ui.questions, std::vector<std::string>{res::LoadString(12214)});
    // The second project was never loaded: the first stays current although its file is gone from
    // disk.
    EXPECT_EQ(studio->GetProjectPath(), first);
    EXPECT_TRUE(studio->IsProjectOpen());
}

}  // namespace
