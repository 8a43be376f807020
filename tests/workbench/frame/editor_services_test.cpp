// The frame's services around the open editors: the idle symbol refresh keeps what exists only
// in an editor, and the function list's entries are the drop-down's alone.
#include <wx/stc/stc.h>

#include <algorithm>
#include <filesystem>

#include "frame_fixture.h"
#include "kovra/workbench/editor/source_documents.h"
#include "qencompiler/compiler.h"

namespace frametest {
namespace {

namespace fs = std::filesystem;

// The project's source files, in name order.
std::vector<std::string> SourceFiles(const std::string& projectFile) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(projectFile).parent_path()))
        if (entry.path().extension() == ".qc") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(FrameTest, TheIdleSymbolRefreshKeepsAFunctionThatExistsOnlyInAnUnsavedEditor) {
    workbench::CMainFrame& main = MakeFrame();
    const std::string project = MakeSample();
    ASSERT_TRUE(studio->IsProjectOpen());
    const std::vector<std::string> files = SourceFiles(project);
    ASSERT_GE(files.size(), 2u);
    ASSERT_TRUE(main.Documents().Open(files[0]));
    wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    editor->DocumentEnd();
    const std::string added = "\nint onlyInTheEditor(int count) { return count; }\n";
    editor->AddTextRaw(added.c_str(), static_cast<int>(added.size()));
    ASSERT_TRUE(editor->IsModified());

    // Asked from another file, as its completion and tips ask.
    const auto known = [&] {
        const std::string text = "void caller() {\n  onlyInTheEditor(1);\n}\n";
        std::string declaration;
        return QenSymParser().FindSymbolDecl(files[1], text, static_cast<int>(text.find("onlyIn")) + 3, declaration) &&
               declaration.find("onlyInTheEditor") != std::string::npos;
    };
    main.RefreshSymbols();
    EXPECT_TRUE(known());
    main.RefreshSymbols();  // the next refresh, 30 s later
    EXPECT_TRUE(known());
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(FrameTest, TheFunctionListsCommandsAreTheDropDownsAloneAndLeaveTheCaretToIt) {
    workbench::CMainFrame& main = MakeFrame();
    const std::string project = MakeSample();
    const std::vector<std::string> files = SourceFiles(project);
    ASSERT_FALSE(files.empty());
    ASSERT_TRUE(main.Documents().Open(files[0]));
    wxStyledTextCtrl* editor = main.Documents().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_GT(editor->GetLineCount(), 3);
    editor->GotoLine(3);
    // The drop-down moves the caret for its entries (2500 on); the frame has no second way that
    // would put it on the first line.
    for (const int command : {2500, 2501, 3499}) {
        EXPECT_FALSE(main.RunCommand(command)) << command;
        wxCommandEvent chosen(wxEVT_MENU, command);
        chosen.SetEventObject(&main);
        main.ProcessWindowEvent(chosen);
        EXPECT_EQ(editor->GetCurrentLine(), 3) << command;
    }
}

}  // namespace
}  // namespace frametest
