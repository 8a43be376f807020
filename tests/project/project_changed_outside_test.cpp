// A project file written by another program (another Kovra holding the same project) since this
// service read or wrote it is never saved over without asking: every road that writes the file
// asks first, No writes nothing and stops that road as a Cancel would, Yes writes.
#include <functional>

#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/project_root/project.h"
#include "kovra/res/string_table.h"
#include "studio_fixture.h"

namespace {

constexpr const char* kSaveQuestion = "Do you want to save the current active project?";

std::string ChangedQuestion(const std::string& path) {
    return "The project file " + path + " was changed outside Kovra since it was opened or saved. Save over it?";
}

ui::Defined& FirstString(CDevStudio& studio) { return *studio.GetCurrentProject()->StringsFolder()->Children().front(); }

class ChangedOutside : public StudioTest {
protected:
    // The project open and saved here, edited in memory, and then written by someone else.
    std::string OpenEditedAndOverwritten(const std::string& folder = "p") {
        const std::string path = OpenCanonicalProject(folder);
        FirstString(*studio).SetString(ui::kPropText, "mine");
        PalmProject theirs = ReadRecord(path);
        theirs.strings.push_back(StringRecord{"Theirs", "theirString", 1202});
        WriteRecord(path, theirs);
        return path;
    }
    static bool HoldsTheirs(const std::string& path) {
        const PalmProject disk = ReadRecord(path);
        return disk.strings.size() == 3 && disk.strings[2].name == "theirString" && disk.strings[0].text == "Hello there";
    }
    static bool HoldsMine(const std::string& path) {
        const PalmProject disk = ReadRecord(path);
        return disk.strings.size() == 2 && disk.strings[0].text == "mine";
    }
};

// Each road that writes the project file, with the answers that lead to the write, and whether
// it went on (true) once the file was written or declined.
struct Road {
    const char* name;
    std::vector<int> answersBefore;  // the questions the road asks before the write
    std::function<bool(CDevStudio&, ChangedOutside&)> run;
};

TEST_F(ChangedOutside, EveryRoadThatWritesAsksAndNoWritesNothingAndStops) {
    const std::string other = MakeProject("other", "other");
    const Road roads[] = {
        {"Save Project", {},
         [](CDevStudio& s, ChangedOutside&) {
             bool declined = false;
             const bool saved = s.ProjectSave(declined);
             EXPECT_EQ(declined, !saved);
             return saved;
         }},
        {"close with AutoSave", {}, [](CDevStudio& s, ChangedOutside&) { return s.ProjectClose(true) == kCloseSaved; }},
        {"close, Yes to save", {studio::kAnswerYes},
         [](CDevStudio& s, ChangedOutside&) { return s.ProjectClose(false) == kCloseSaved; }},
        {"open another project, Yes to save", {studio::kAnswerYes},
         [&other](CDevStudio& s, ChangedOutside&) {
             bool cancelled = false;
             const bool opened = s.ProjectOpen(other, cancelled);
             EXPECT_EQ(cancelled, !opened);
             return opened;
         }},
    };
    for (const bool yes : {false, true}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (yes ? ", Yes" : ", No"));
            ui = RecordingUi();
            studio->SetUi(ui.Ui());
            const std::string path = OpenEditedAndOverwritten(std::string("p-") + road.name + (yes ? "-yes" : "-no"));
            ui.questions.clear();
            ui.saveModifiedCalls = 0;
            ui.answers.assign(road.answersBefore.begin(), road.answersBefore.end());
            ui.answers.push_back(yes ? studio::kAnswerYes : studio::kAnswerNo);

            const bool wentOn = road.run(*studio, *this);
            ASSERT_FALSE(ui.questions.empty());
            EXPECT_EQ(ui.questions.back(), ChangedQuestion(path));
            EXPECT_EQ(ui.questions.size(), road.answersBefore.size() + 1);
            EXPECT_EQ(wentOn, yes);
            if (yes) {
                EXPECT_TRUE(HoldsMine(path));
            } else {
                // Nothing written, not even the editors' files; the project stays open with the
                // edit, modified against the file.
                EXPECT_TRUE(HoldsTheirs(path));
                EXPECT_EQ(ui.saveModifiedCalls, 0);
                EXPECT_TRUE(studio->IsProjectOpen());
                EXPECT_EQ(studio->GetProjectPath(), path);
                EXPECT_EQ(FirstString(*studio).GetProp(ui::kPropText).GetString(), "mine");
                EXPECT_TRUE(studio->IsProjectModified());
                EXPECT_TRUE(ui.messages.empty());
            }
            if (studio->IsProjectOpen()) {
                ui.answers = {studio::kAnswerNo};
                ASSERT_NE(studio->ProjectClose(false), kCloseCancelled);
            }
        }
    }
}

TEST_F(ChangedOutside, ANewProjectOverAChangedOneStopsOnNo) {
    studio->GetWizard().DiscoverWizards();
    studio->GetWizard().SelectWizardByName("Palm Application");
    const std::string path = OpenEditedAndOverwritten();
    ui.answers = {studio::kAnswerYes, studio::kAnswerNo};
    bool cancelled = false;
    studio->ProjectNew("fresh", tmp.Path().string(), cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ui.questions, (std::vector<std::string>{kSaveQuestion, ChangedQuestion(path)}));
    EXPECT_EQ(studio->GetProjectPath(), path);
    EXPECT_FALSE(std::filesystem::exists(tmp / "fresh"));
    EXPECT_TRUE(HoldsTheirs(path));

    ui.answers = {studio::kAnswerYes, studio::kAnswerYes};
    studio->ProjectNew("fresh", tmp.Path().string(), cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(HoldsMine(path));
    EXPECT_EQ(studio->GetProjectPath(), (tmp / "fresh" / "fresh.qen").string());
}

TEST_F(ChangedOutside, OnlyOtherBytesOnDiskAsk) {
    const std::string path = OpenCanonicalProject();
    // Saved by this service: saving again asks nothing.
    FirstString(*studio).SetString(ui::kPropText, "mine");
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_TRUE(ui.questions.empty());

    // The same bytes written anew (a new file time): nothing to lose, no question.
    const std::string bytes = ReadText(path);
    std::filesystem::remove(path);
    tmp.Write("p/sample.qen", bytes);
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_TRUE(ui.questions.empty());

    // Other bytes: asked; after a No it asks again, after a Yes the file is this service's own.
    PalmProject theirs = ReadRecord(path);
    theirs.appName = "theirs";
    WriteRecord(path, theirs);
    ui.answers = {studio::kAnswerNo, studio::kAnswerYes};
    EXPECT_FALSE(studio->ProjectSave());
    EXPECT_EQ(ReadRecord(path).appName, "theirs");
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_EQ(ui.questions, (std::vector<std::string>{ChangedQuestion(path), ChangedQuestion(path)}));
    EXPECT_TRUE(HoldsMine(path));
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_EQ(ui.questions.size(), 2u);

    // A deleted file is written without that question (the save asks only where to).
    std::filesystem::remove(path);
    ui.saveChoice = path;
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_TRUE(HoldsMine(path));
}

TEST_F(ChangedOutside, AChangeBetweenTheReadAndTheOpenIsNotTakenAsRead) {
    // What the open remembers is what the project was made from: a file written after the open
    // read it is another's work, asked about at the first save.
    const std::string path = MakeProject();
    ASSERT_TRUE(studio->OpenProject(path));
    PalmProject theirs = ReadRecord(path);
    theirs.appName = "theirs";
    WriteRecord(path, theirs);
    ui.answers = {studio::kAnswerNo};
    bool declined = false;
    EXPECT_FALSE(studio->ProjectSave(declined));
    EXPECT_TRUE(declined);
    EXPECT_EQ(ui.questions, std::vector<std::string>{ChangedQuestion(path)});
    EXPECT_EQ(ReadRecord(path).appName, "theirs");
}

// The review's two instances: both hold the project; the second saves its edit, then the first
// saves its own. The first is asked, and No leaves the second's work in the file.
TEST_F(ChangedOutside, TwoServicesOverOneFileNeverDropTheOthersSaveSilently) {
    const std::string path = OpenCanonicalProject();
    RecordingUi secondUi;
    auto second = std::make_unique<CDevStudio>(std::filesystem::path(KOVRA_SOURCE_DIR) / "data");
    second->SetUi(secondUi.Ui());
    ASSERT_TRUE(second->OpenProject(path));
    FirstString(*second).SetString(ui::kPropName, "secondsString");
    ASSERT_TRUE(second->ProjectSave());

    FirstString(*studio).SetString(ui::kPropText, "mine");
    ui.answers = {studio::kAnswerNo};
    bool declined = false;
    EXPECT_FALSE(studio->ProjectSave(declined));
    EXPECT_TRUE(declined);
    EXPECT_EQ(ui.questions, std::vector<std::string>{ChangedQuestion(path)});
    EXPECT_EQ(ReadRecord(path).strings[0].name, "secondsString");
    EXPECT_EQ(ReadRecord(path).strings[0].text, "Hello there");

    // The first saves over it after all; now the second is asked in turn.
    ui.answers = {studio::kAnswerYes};
    EXPECT_TRUE(studio->ProjectSave());
    EXPECT_EQ(ReadRecord(path).strings[0].text, "mine");
    secondUi.answers = {studio::kAnswerNo};
    EXPECT_FALSE(second->ProjectSave());
    EXPECT_EQ(secondUi.questions, std::vector<std::string>{ChangedQuestion(path)});
    EXPECT_EQ(ReadRecord(path).strings[0].text, "mine");
    second.reset();
}

}  // namespace
