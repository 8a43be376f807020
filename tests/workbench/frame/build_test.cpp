/*
 * Drives builds through the real frame and checks what they leave in the Output pane, the editor,
 * the project and on disk. A test makes a frame and a sample project, runs the build command, then
 * waits for a known line, because the command can return before the build has written its lines.
 * The fixture's prompts object records the messages shown and the questions asked, and supplies
 * the answers, so no dialog blocks a run. The cases cover a completed build, undo from the pane, a
 * compile error, a missing system file, an unsavable source and a project file changed outside.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <regex>

#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "qencompiler/compiler.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
using frametest::FrameTest;
namespace fs = std::filesystem;

// Replaces the file's whole content. Binary mode keeps the newlines as given, so line numbers and
// bytes are the same on each platform, and the temporary stream closes the file at the end of the
// statement, before a build reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST_F(FrameTest, BuildingTheSampleProjectWritesTheLinesOfABuild) {
    CMainFrame& main = MakeFrame();
    EXPECT_FALSE(main.RunCommand(cmd::kBuild));  // no project yet
    MakeSample();
    // Puts another tab in front first, so that the later check on the active tab proves the build
    // itself brought the Build tab forward.
    main.Output()->ShowTab(COutputBar::kFindTab);
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    ASSERT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
    const auto lines = BuildLines();
    ASSERT_EQ(lines.size(), 4u) << BuildText();
    EXPECT_EQ(lines[0], "Project " + studio->GetProjectName());
    EXPECT_EQ(lines[1], "Compiling...");
    // The duration varies from run to run, so only its shape is checked: digits, a point and
    // exactly two decimals, as in [12.34].
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(Build duration \[\d+\.\d\d\] ms)"))) << lines[2];
    EXPECT_EQ(lines[3], "Build completed");
    EXPECT_EQ(main.Output()->ActiveTab(), COutputBar::kBuildTab);
    EXPECT_TRUE(fs::exists(studio->GetOutputPath()));
    EXPECT_TRUE(prompts.shown.empty());

    // A second build starts on an empty pane.
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildLines().size() == 4 && BuildLines()[3] == "Build completed"; }));

    // The main window with the sample project, for the README.
    main.RunCommand(cmd::kActivateOutput);
    main.Documents().Open((fs::path(studio->GetProjectFolder()) / "Sample.qc").string());
    guitest::Pump();
    // The caption names the file opened at once, not only at the status bar's next look.
    EXPECT_EQ(main.GetTitle().utf8_string(), studio->GetProjectFileName() + " - Kovra - [Sample.qc]");
    const std::string shot = std::string(KOVRA_STAGE_DIR) + "/../main-window.png";
    EXPECT_TRUE(guitest::CaptureWindow(&main, shot));
    // An ordinary run leaves the source tree alone. The picture in docs is replaced only when this
    // environment variable is set, and copy_file would fail on the existing picture without the
    // overwrite option.
    if (std::getenv("KOVRA_UPDATE_SCREENSHOT"))
        fs::copy_file(shot, fs::path(KOVRA_SOURCE_DIR) / "docs/main-window.png", fs::copy_options::overwrite_existing);
}

// A build leaves the keys in the Output pane's read-only text, which has no typing of its own to
// undo: Ctrl+Z there undoes the last edit of the project, and Ctrl+Y brings it back.
TEST_F(FrameTest, CtrlZInTheOutputPaneAfterABuildUndoesTheLastProjectEdit) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    ui::Defined* form = studio->GetCurrentProject()->FormsFolder()->Children().front().get();
    ui::Defined* button = form->FindChildByName("okButton");
    ASSERT_NE(button, nullptr);
    // The id is kept so that the button can be looked up afresh after the undo and redo, without
    // relying on the old pointer still naming a live object.
    const int id = button->Id();
    const int x = button->GetProp(ui::kPropX).GetInt();
    // The edit is enclosed by two checkpoints, which makes it a step of its own. The check on
    // CanUndo confirms that before any key is sent.
    studio->CheckPoint(0);
    button->SetInt(ui::kPropX, x + 7);
    studio->CheckPoint(id);
    ASSERT_TRUE(studio->CanUndo());

    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    ASSERT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
    main.RunCommand(cmd::kActivateOutput);
    OutputPane* pane = main.Output()->BuildPane();
    // Simulated keys go to whichever window has the focus, so Ctrl+Z must wait until the pane
    // really has it.
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == pane; }));

    wxUIActionSimulator keys;
    keys.Char('z', wxMOD_CONTROL);

    // The position goes from x to x + 7 by the edit, back to x by Ctrl+Z and to x + 7 again by
    // Ctrl+Y. Each lookup checks for null first, as the object may be absent while the step is
    // being applied.
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(id) && studio->GetPtr(id)->GetProp(ui::kPropX).GetInt() == x; }));
    keys.Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return studio->GetPtr(id) && studio->GetPtr(id)->GetProp(ui::kPropX).GetInt() == x + 7; }));
    EXPECT_EQ(BuildLines().back(), "Build completed");  // the pane's own text is untouched
}

TEST_F(FrameTest, ABuildErrorIsWrittenAndItsFileOpensAtTheErrorsLineAndColumn) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    const fs::path source = fs::path(studio->GetProjectFolder()) / "mainForm.qc";
    // The stray $ stands on the fifth line: the first handler takes two lines, an empty one
    // follows, and the second handler opens on line four.
    Write(source, "handler mainForm.onopen() {\n}\n\nhandler okButton.onselect() {\n\tint x = 1 $ 2;\n}\n");
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    ASSERT_TRUE(WaitForBuildLine("Build failed")) << BuildText();
    // The error line comes after "Build failed", so finding that line is not enough: the fourth
    // line must have arrived before the lines are copied and indexed.
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildLines().size() >= 4; })) << BuildText();
    const auto lines = BuildLines();
    EXPECT_EQ(lines[2], "Build failed");
    std::smatch match;
    // The line reads as path, line number, a space before the closing bracket, then the message,
    // as in mainForm.qc(5 ): and so on. The second capture is the line number.
    ASSERT_TRUE(std::regex_match(lines[3], match, std::regex(R"((.*mainForm\.qc)\((\d+) \): (.+))"))) << lines[3];
    const int line = std::stoi(match[2]);
    EXPECT_EQ(line, 5);

    // The file is open with the caret on the offending character.
    ASSERT_TRUE(fs::equivalent(main.Documents().ActivePath(), source)) << main.Documents().ActivePath();
    auto* editor = dynamic_cast<wxStyledTextCtrl*>(main.DocumentBook()->GetCurrentPage());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetCurrentLine() + 1, line);
    EXPECT_EQ(static_cast<char>(editor->GetCharAt(editor->GetCurrentPos())), '$');
    // The error line is told again in a titled balloon at the caret.
    auto& sourceEditor = dynamic_cast<workbench::CKovraEditCtrl&>(*editor);
    ASSERT_TRUE(guitest::WaitFor([&] { return !sourceEditor.BalloonText().empty(); }));
    EXPECT_EQ(sourceEditor.BalloonText(), "Compile Error\n" + lines[3]);

    // A double-click on the error line jumps there again, through the frame's GOTOSYMBOL.
    editor->GotoPos(0);
    ASSERT_TRUE(main.Output()->BuildPane()->JumpFromLine(3)) << lines[3];
    ASSERT_TRUE(guitest::WaitFor([&] { return editor->GetCurrentLine() + 1 == line; }));
}

TEST_F(FrameTest, AMissingSystemDataFileWritesItsLineWithThePathAndShowsNoDialog) {
    const fs::path program = tmp / "program";
    fs::create_directories(program);
    // Only the project wizards are copied into the new program folder, so qenc.sys is absent from
    // it. The studio is made on that folder before the frame and the sample project are created.
    fs::copy(fs::path(KOVRA_STAGE_DIR) / "projectwizards", program / "projectwizards", fs::copy_options::recursive);
    MakeStudio(program);
    CMainFrame& main = MakeFrame();
    MakeSample();
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    const std::string expected = "Failed to find " + (program / "qenc.sys").string() + ", could not detect qenc.sys file";
    ASSERT_TRUE(WaitForBuildLine(expected)) << BuildText();
    // Gives lines still on their way a chance to arrive, so the exact comparison below can show
    // that the message stands alone, without a project name or "Compiling..." around it.
    guitest::Pump();
    EXPECT_EQ(BuildLines(), (std::vector<std::string>{expected}));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(fs::exists(studio->GetOutputPath()));
}

TEST_F(FrameTest, AModifiedSourceThatCannotBeSavedIsReportedBeforeTheBuild) {
    CMainFrame& main = MakeFrame();
    MakeSample();
    const fs::path source = fs::path(studio->GetProjectFolder()) / "mainForm.qc";
    ASSERT_TRUE(main.Documents().Open(source.string()));
    auto* editor = dynamic_cast<wxStyledTextCtrl*>(main.DocumentBook()->GetCurrentPage());
    ASSERT_NE(editor, nullptr);
    // The edit marks the source as modified, so the build has something to save before it
    // compiles.
    editor->AppendText("// changed\n");
    // A folder where the file was: no one, not even the superuser, can save over it.
    fs::remove(source);
    fs::create_directory(source);
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    // Once this line is there the warning must be too, since it is expected as the very first
    // line, ahead of the project's name. The failed save is reported but does not stop the build.
    ASSERT_TRUE(WaitForBuildLine("Compiling...")) << BuildText();
    EXPECT_EQ(BuildLines()[0], "Warning: Unable to save the modified file " + source.string() +
                                   "; the build uses the text on disk");
}

// Build and Save Project over a project file that another Kovra saved meanwhile: each asks first;
// No writes nothing, builds nothing and reports no failure; Yes saves over it.
TEST_F(FrameTest, BuildAndSaveAskBeforeWritingOverAProjectFileChangedOutside) {
    CMainFrame& main = MakeFrame();
    const std::string path = MakeSample();
    ui::Defined* form = studio->GetCurrentProject()->FormsFolder()->Children().front().get();
    ui::Defined* button = form->FindChildByName("okButton");
    ASSERT_NE(button, nullptr);
    const int x = button->GetProp(ui::kPropX).GetInt();
    // The open project now has an unsaved change of its own, while the file on disk is about to
    // get a different one, so saving would lose the other side's launcher name.
    button->SetInt(ui::kPropX, x + 7);
    QenCompiler compiler;
    PalmProject theirs;
    ErrorInfo error;
    // The compiler reads and writes the project file directly, past the studio, which plays the
    // part of the other Kovra.
    ASSERT_TRUE(compiler.ReadProject(path.c_str(), theirs, error));
    theirs.launcherName = "Theirs";
    ASSERT_TRUE(compiler.WriteProject(path.c_str(), theirs));
    // Reads the file anew at each call, so it tells what is on disk and not what the studio holds
    // in memory.
    auto launcherOnDisk = [&] {
        PalmProject disk;
        ErrorInfo readError;
        return compiler.ReadProject(path.c_str(), disk, readError) ? disk.launcherName : std::string("<unreadable>");
    };
    const std::string question =
        "The project file " + path + " was changed outside Kovra since it was opened or saved. Save over it?";

    prompts.answers = {studio::kAnswerNo};
    // The command still returns true after a No: it was carried out as far as the question, and
    // declining is not a failure.
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    guitest::Pump();
    EXPECT_EQ(prompts.asked, std::vector<std::string>{question});
    EXPECT_EQ(BuildText().find("Compiling..."), std::string::npos) << BuildText();
    EXPECT_FALSE(fs::exists(studio->GetOutputPath()));
    prompts.answers = {studio::kAnswerNo};
    ASSERT_TRUE(main.RunCommand(cmd::kProjectSave));
    // The list of questions grows over the whole test: one from the build, a second from the save,
    // and a third from the last build.
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(launcherOnDisk(), "Theirs");
    // Declining keeps the developer's own edit in memory as unsaved work, so it can still be
    // written later.
    EXPECT_TRUE(studio->IsProjectModified());

    prompts.answers = {studio::kAnswerYes};
    ASSERT_TRUE(main.RunCommand(cmd::kBuild));
    ASSERT_TRUE(WaitForBuildLine("Build completed")) << BuildText();
    EXPECT_EQ(prompts.asked.size(), 3u);
    // After Yes the studio's version has replaced the other one, launcher name included, and the
    // project no longer counts as modified.
    EXPECT_NE(launcherOnDisk(), "Theirs");
    EXPECT_FALSE(studio->IsProjectModified());
    EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
