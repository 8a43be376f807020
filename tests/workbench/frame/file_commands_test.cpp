// The File menu's Save, Save As and Close of the active source file and the Save key, typed into
// the real frame; the modified mark on the tab and in the caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/aui/auibook.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "kovra/workbench/editor/source_documents.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/temp_folder.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

// The editors' questions go to the fixture's prompts; the Save As dialog answers a set path.
class ScriptedSaveDialog : public EditorUi {
public:
    explicit ScriptedSaveDialog(studio::Prompts& prompts) : prompts_(prompts) {}
    void Show(const std::string& text, studio::MessageKind kind) override { prompts_.Show(text, kind); }
    int Ask(const std::string& text, studio::Buttons buttons) override { return prompts_.Ask(text, buttons); }
    std::optional<std::string> ChooseSavePath(const std::string&) override { return savePath; }
    std::optional<int> AskLine() override { return std::nullopt; }
    void StatusText(const std::string&) override {}
    std::optional<std::string> savePath;

private:
    studio::Prompts& prompts_;
};

class FileCommands : public frametest::FrameTest {
protected:
    void FocusEditor(CMainFrame& main) {
        main.Raise();
        wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == editor; }));
    }
    static wxString TabText(CMainFrame& main) {
        wxAuiNotebook* book = main.DocumentBook();
        return book->GetSelection() == wxNOT_FOUND ? wxString() : book->GetPageText(static_cast<size_t>(book->GetSelection()));
    }
    // Opens the File menu with its key and chooses the entry of the mnemonic.
    static void ChooseFromFileMenu(char mnemonic) {
        ASSERT_TRUE(guitest::OpenMenuWithKey('f'));
        wxUIActionSimulator().Char(mnemonic);
    }
};

TEST_F(FileCommands, SaveSaveAsAndCloseReachTheActiveSourceFileFromTheMenuAndKeys) {
    CMainFrame& main = MakeFrame();
    ScriptedSaveDialog editorUi(prompts);
    main.Documents().SetEditorUi(&editorUi);
    const fs::path source = tmp / "first.qc";
    std::ofstream(source) << "int a;\n";
    ASSERT_TRUE(main.Documents().Open(source.string()));
    FocusEditor(main);

    // Typing marks the tab and the caption; Ctrl+S saves and takes the marks away.
    wxUIActionSimulator sim;
    sim.Text("x");
    EXPECT_TRUE(guitest::WaitFor([&] { return TabText(main) == "first.qc*"; })) << TabText(main);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.GetTitle().EndsWith(" - [first.qc*]"); })) << main.GetTitle();
    sim.Char('s', wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(source) == "xint a;\n"; })) << ReadText(source);
    EXPECT_TRUE(guitest::WaitFor([&] { return TabText(main) == "first.qc"; })) << TabText(main);
    EXPECT_TRUE(guitest::WaitFor([&] { return main.GetTitle().EndsWith(" - [first.qc]"); })) << main.GetTitle();

    // File > Save As writes the text under the chosen name, which the page then shows.
    editorUi.savePath = (tmp / "second").string();
    ChooseFromFileMenu('a');
    const fs::path second = tmp / "second.qc";
    EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(second) == "xint a;\n"; }));
    EXPECT_EQ(main.Documents().ActivePath(), second.string());
    EXPECT_TRUE(guitest::WaitFor([&] { return TabText(main) == "second.qc"; })) << TabText(main);

    // File > Save after a change.
    FocusEditor(main);
    sim.Text("y");
    EXPECT_TRUE(guitest::WaitFor([&] { return TabText(main) == "second.qc*"; })) << TabText(main);
    ChooseFromFileMenu('s');
    EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(second) == "xyint a;\n"; })) << ReadText(second);

    // File > Close of a modified text asks first; Cancel keeps the page, No closes it unsaved.
    FocusEditor(main);
    sim.Text("z");
    EXPECT_TRUE(guitest::WaitFor([&] { return TabText(main) == "second.qc*"; })) << TabText(main);
    prompts.answers = {studio::kAnswerCancel};
    ChooseFromFileMenu('c');
    ASSERT_TRUE(guitest::WaitFor([&] { return prompts.asked.size() == 1; }));
    EXPECT_NE(prompts.asked[0].find("second.qc"), std::string::npos);
    EXPECT_EQ(main.DocumentBook()->GetPageCount(), 1u);
    prompts.answers = {studio::kAnswerNo};
    FocusEditor(main);
    ChooseFromFileMenu('c');
    EXPECT_TRUE(guitest::WaitFor([&] { return main.DocumentBook()->GetPageCount() == 0; }));
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(ReadText(second), "xyint a;\n");
    EXPECT_EQ(ReadText(source), "xint a;\n");
    EXPECT_TRUE(guitest::WaitFor([&] { return !main.GetTitle().Contains("["); })) << main.GetTitle();
    main.Documents().SetEditorUi(nullptr);
}

}  // namespace
