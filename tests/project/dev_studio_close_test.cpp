/*
 * Closes projects and checks the number that comes back: 0 with nothing open, 2 when the close was
 * stopped, 7 when it closed without saving, and 6 when it went through a save, even a failed one
 * that the user chose to pass over. The project's own save and its questions come first, then the
 * editors' round; a stop at either point leaves the project open. A completed close clears the
 * bars, closes the editors and writes the list of open files into the project folder, which the
 * next open reads back.
 */
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/project_root/project.h"
#include "kovra/res/string_table.h"
#include "studio_fixture.h"

namespace {

using Close = StudioTest;

TEST_F(Close, NothingOpenGivesZero) {
    EXPECT_EQ(studio->ProjectClose(false), 0);
    EXPECT_EQ(studio->ProjectClose(true), 0);
    EXPECT_TRUE(ui.questions.empty());
}

// How the project stands when the close begins.
enum class Disk { Unchanged, Modified, Deleted };

TEST_F(Close, ResultsForEveryOptionAnswerAndProjectState) {
    const struct {
        const char* what;
        bool autoSave;
        Disk disk;
        // One answer for each question, in the order asked. "File gone, yes, save fails, stop"
        // needs two: yes to saving, then no to going on without it.
        std::vector<int> answers;
        bool editorsSave;  // the editors' own save question was not cancelled
        int expected;
        int questions;
        // Zero where the project's own question or failed save already stopped the close, since
        // the editors' turn comes after it.
        int editorRounds;  // each modified editor is asked about once in a close, never twice
        bool stillOpen;
    } cases[] = {
        {"auto save", true, Disk::Modified, {}, true, 6, 0, 1, false},
        {"auto save fails, go on", true, Disk::Deleted, {studio::kAnswerYes}, true, 6, 1, 1, false},
        {"auto save fails, stop", true, Disk::Deleted, {studio::kAnswerNo}, true, 2, 1, 0, true},
        {"unchanged", false, Disk::Unchanged, {}, true, 7, 0, 1, false},
        {"modified, yes", false, Disk::Modified, {studio::kAnswerYes}, true, 6, 1, 1, false},
        {"modified, no", false, Disk::Modified, {studio::kAnswerNo}, true, 7, 1, 1, false},
        {"modified, cancel", false, Disk::Modified, {studio::kAnswerCancel}, true, 2, 1, 0, true},
        {"file gone, yes, save fails, stop", false, Disk::Deleted, {studio::kAnswerYes, studio::kAnswerNo}, true, 2, 2,
         0, true},
        {"file gone, no", false, Disk::Deleted, {studio::kAnswerNo}, true, 7, 1, 1, false},
        {"editors cancel", false, Disk::Unchanged, {}, false, 2, 0, 1, true},
        {"auto save, editors cancel", true, Disk::Unchanged, {}, false, 2, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder drops the counts and answers of the case before, and its callbacks are
        // then handed to the studio again.
        ui = RecordingUi();
        studio->SetUi(ui.Ui());
        // The distance from the start of the array is the index of the case, which gives each one
        // its own folder, from p-0 to p-10.
        const std::string path = OpenCanonicalProject(std::string("p-") + std::to_string(&c - cases));
        // "before" stays as the file was, while "model" gets the same edit as the open project, so
        // the file can be compared with either afterwards.
        const PalmProject before = ReadRecord(path);
        PalmProject model = before;
        if (c.disk == Disk::Modified) {
            // Edited in memory and not saved (a file written from outside asks more, on a save).
            model.strings[0].text = "HELLO THERE";
            studio->GetCurrentProject()->StringsFolder()->Children().front()->SetString(ui::kPropText, "HELLO THERE");
        } else if (c.disk == Disk::Deleted) {
            std::filesystem::remove(path);
        }
        ui.answers.assign(c.answers.begin(), c.answers.end());
        ui.saveModifiedResult = c.editorsSave;
        ui.saveChoice = std::nullopt;  // a save of a deleted file asks for a path: cancelled
        // Set back after the open, so that the rounds counted belong to the close alone.
        ui.saveModifiedCalls = 0;

        EXPECT_EQ(studio->ProjectClose(c.autoSave), c.expected);
        EXPECT_EQ(static_cast<int>(ui.questions.size()), c.questions);
        EXPECT_EQ(ui.saveModifiedCalls, c.editorRounds);
        EXPECT_EQ(studio->IsProjectOpen(), c.stillOpen);
        EXPECT_EQ(studio->GetProjectPath(), c.stillOpen ? path : "");
        EXPECT_EQ(ui.clearBarsCalls, c.stillOpen ? 0 : 1);
        EXPECT_EQ(ui.closeAllCalls, c.stillOpen ? 0 : 1);
        // The deleted file is left out: a result of 6 there means that the user went on after the
        // failed save, and there is no file to read.
        if (c.expected == 6 && c.disk != Disk::Deleted) {
            // Saved: the file holds the model again.
            EXPECT_EQ(ReadRecord(path), model);
        }
        // Answering no drops the edit that was in memory, so the file must still hold the old
        // text.
        if (c.expected == 7 && c.disk == Disk::Modified) {
            EXPECT_EQ(ReadRecord(path), before);
        }
        // A stopped close leaves its project open, which would get in the way of the next case.
        // The answer no serves the states that ask; an unchanged project closes without using it.
        if (c.stillOpen) {
            ui.answers = {studio::kAnswerNo};
            ui.saveModifiedResult = true;
            ASSERT_EQ(studio->ProjectClose(false), 7);
        }
    }
}

TEST_F(Close, QuestionsUseTheStringTableTexts) {
    const std::string path = OpenCanonicalProject();
    // With the file gone the close asks whether to save, and the save that then fails brings the
    // second question.
    std::filesystem::remove(path);
    ui.answers = {studio::kAnswerYes, studio::kAnswerNo};
    EXPECT_EQ(studio->ProjectClose(false), 2);
    EXPECT_EQ(ui.questions, (std::vector<std::string>{"Do you want to save the current active project?",
                                                      "Project file failed to be saved. Do you want to continue?"}));
}

TEST_F(Close, SaveWithAndWithoutAFileName) {
    const std::string path = OpenCanonicalProject();
    EXPECT_TRUE(ui.saveDialogDefaults.empty());  // the file was on disk: no dialog

    std::filesystem::remove(path);
    ui.saveChoice = std::nullopt;
    // Cancelling the path dialog makes the save fail, and no file is written at the old place.
    EXPECT_FALSE(studio->ProjectSave());
    EXPECT_EQ(ui.saveDialogDefaults, std::vector<std::string>{"project.qen|qen"});
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto elsewhere = tmp / "elsewhere/renamed.qen";
    std::filesystem::create_directories(elsewhere.parent_path());
    ui.saveChoice = elsewhere.string();
    EXPECT_TRUE(studio->ProjectSave());
    // Saving under another path moves the project there: its path, its file name and its settings
    // file all follow.
    EXPECT_EQ(studio->GetProjectPath(), elsewhere.string());
    EXPECT_EQ(studio->GetProjectFileName(), "renamed.qen");
    EXPECT_TRUE(std::filesystem::exists(elsewhere));
    EXPECT_TRUE(std::filesystem::exists(tmp / "elsewhere/usersetting.cfg"));
    EXPECT_FALSE(studio->IsProjectModified());
}

TEST_F(Close, UserSettingsAreWrittenAndReadBack) {
    const std::string path = OpenCanonicalProject();
    tmp.Write("p/main.qc", "//");
    tmp.Write("p/src/a&b.qc", "//");
    tmp.Write("outside/util.qc", "//");
    // The file outside the project stands in the middle, so that the order is checked along with
    // the paths.
    ui.openFiles = {(tmp / "p/main.qc").string(), (tmp / "outside/util.qc").string(), (tmp / "p/src/a&b.qc").string()};
    // The close writes into the project's folder whatever the current folder is by then.
    std::filesystem::current_path(tmp / "outside");
    ASSERT_EQ(studio->ProjectClose(false), 7);
    const std::string written = ReadText(tmp / "p/usersetting.cfg");
    // Files below the project folder are written relative to it, others with their full path, and
    // the ampersand is escaped as XML requires.
    EXPECT_EQ(written, "<SETTING><LASTOPENFILES><FILE><PATH>main.qc</PATH></FILE><FILE><PATH>" +
                           (tmp / "outside/util.qc").string() +
                           "</PATH></FILE><FILE><PATH>src/a&amp;b.qc</PATH></FILE></LASTOPENFILES></SETTING>");
    EXPECT_TRUE(ui.openFiles.empty());

    ASSERT_TRUE(studio->OpenProject(path));
    // The relative entries become full paths again, in the same order and with the ampersand
    // restored.
    EXPECT_EQ(ui.opened, (std::vector<std::string>{(tmp / "p/main.qc").string(), (tmp / "outside/util.qc").string(),
                                                   (tmp / "p/src/a&b.qc").string()}));
}

TEST_F(Close, OnlyExistingRegularFilesOfTheSettingsAreOpened) {
    const std::string path = MakeProject();
    tmp.Write("p/real.qc", "//");
    std::filesystem::create_directories(tmp / "p/folder.qc");
    // Five entries, of which real.qc alone is a regular file: the others are a missing file, a
    // folder, an empty path and a device.
    tmp.Write("p/usersetting.cfg",
              "<SETTING><LASTOPENFILES><FILE><PATH>real.qc</PATH></FILE><FILE><PATH>missing.qc</PATH></FILE>"
              "<FILE><PATH>folder.qc</PATH></FILE><FILE><PATH></PATH></FILE><FILE><PATH>/dev/null</PATH></FILE>"
              "</LASTOPENFILES></SETTING>");
    ASSERT_TRUE(studio->OpenProject(path));
    EXPECT_EQ(ui.opened, std::vector<std::string>{(tmp / "p/real.qc").string()});
}

TEST_F(Close, ABrokenSettingsFileOpensNothing) {
    const std::string path = MakeProject();
    tmp.Write("p/real.qc", "//");
    // The text breaks off inside the second entry. The first one is complete and names a file that
    // exists, but it is not opened either.
    tmp.Write("p/usersetting.cfg", "<SETTING><LASTOPENFILES><FILE><PATH>real.qc</PATH></FILE><FILE>");
    ASSERT_TRUE(studio->OpenProject(path));
    EXPECT_TRUE(ui.opened.empty());
}

}  // namespace
