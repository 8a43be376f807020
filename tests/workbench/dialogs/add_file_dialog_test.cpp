/*
 * Tests the dialog that adds a new file to the open project, working on a real project folder on
 * disk. The fixture opens a project and shows the dialog; a test then sets a kind and a name
 * through the dialog's own calls, sends the OK button's event, and looks at the result in the
 * file's bytes, the project's folders and the messages and opened files collected in ui. One
 * dialog serves a whole test, so the loops put back what the case before left behind.
 */
#include "kovra/workbench/dialogs/add_file_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <fstream>
#include <sstream>

#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/res/string_table.h"
#include "kovra/workbench/dialogs/file_templates.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/studio_fixture.h"

namespace {

// Binary mode keeps the line ends as they are on disk, which the CR LF checks depend on. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Looks at the folder's direct children alone and compares the whole name.
bool FolderHolds(ui::Defined& folder, const std::string& name) {
    for (const auto& child : folder.Children())
        if (child->GetProp(ui::kPropName).GetString() == name) return true;
    return false;
}

class AddFileDialog : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        folder = std::filesystem::path(MakeProject()).parent_path();
        ASSERT_TRUE(studio->OpenProject((folder / "sample.qen").string()));
        dialog = new workbench::CProjectAddItemDlg(wxTheApp->GetTopWindow(), *studio);
        dialog->Show();
        guitest::Pump();
    }
    // wxWidgets deletes a destroyed top-level window when events are next processed, so the pump
    // stands before the base teardown: the dialog was built on *studio.
    void TearDown() override {
        dialog->Destroy();
        guitest::Pump();
        StudioTest::TearDown();
    }
    // OK as the button gives it.
    void ClickOK() {
        // ProcessEvent runs the handlers before it returns, and a command event climbs from the
        // button to the dialog, so the outcome can be checked right after this call.
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dialog->FindWindow(wxID_OK));
        dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
        guitest::Pump();
    }

    std::filesystem::path folder;
    workbench::CProjectAddItemDlg* dialog = nullptr;
};

}  // namespace

TEST_F(AddFileDialog, OpensOnASourceFileAndAChoiceReplacesTheTypedName) {
    EXPECT_EQ(dialog->GetChosenKind(), 0);
    EXPECT_EQ(dialog->GetFileName(), "source1.qc");
    EXPECT_EQ(dialog->GetDescription(), "Quillmax language source code file");
    // A typed name goes in first, so that a choice which kept it would show as "typed.qc" in place
    // of "gadget1.qc".
    dialog->SetFileName("typed.qc");
    dialog->ChooseKind(1);
    EXPECT_EQ(dialog->GetFileName(), "gadget1.qc");
    EXPECT_EQ(dialog->GetDescription(), "Quillmax language gadget file");
}

TEST_F(AddFileDialog, EachKindIsWrittenFromItsTemplateWithCrLfAddedAndOpened) {
    const auto project = studio->GetCurrentProject();
    struct Case {
        int kind;
        const char* name;
        ui::Defined* projectFolder;
        int templateId;
    } cases[] = {
        {0, "added.qc", project->SourceFilesFolder(), 12224},
        {1, "widget.qc", project->GadgetFilesFolder(), 12223},
        {2, "german.txt", project->LanguageFilesFolder(), 281},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended with an accepted OK, so the dialog is shown again.
        dialog->Show();
        dialog->ChooseKind(c.kind);
        dialog->SetFileName(c.name);
        ClickOK();
        // The streamed text is evaluated when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(ReadBytes(folder / c.name), workbench::WithCrLf(res::LoadString(c.templateId)));
        EXPECT_TRUE(FolderHolds(*c.projectFolder, c.name));
        ASSERT_FALSE(ui.opened.empty());
        EXPECT_EQ(ui.opened.back(), (folder / c.name).string());
    }
    const std::string gadget = ReadBytes(folder / "widget.qc");
    // The 25 characters are the 21 of the comment plus two CR LF pairs.
    EXPECT_EQ(gadget.substr(0, 25), "// gadget declaration\r\n\r\n");
    // A blank line in CR LF text is "\r\n\r\n"; two line feeds side by side would mean one had no
    // CR added.
    EXPECT_EQ(gadget.find("\n\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "german.txt").find('\n'), std::string::npos);
}

TEST_F(AddFileDialog, RefusalsKeepTheDialogOpenWithTheReason) {
    // The unnamed stream closes at the end of this statement, so "mine" is on disk before the
    // dialog looks.
    std::ofstream(folder / "taken.qc") << "mine";
    struct Case {
        int kind;
        const char* name;
        std::string message;
    } cases[] = {
        // A file of that name in the project folder: nothing is written.
        {0, "taken.qc", "Please pick another file name. Another file with the same name already existed at this location " +
                            studio->GetProjectFolder() + ", "},
        // The extension is checked before anything is written.
        {0, "notes.txt", "Please pick a file name ending in \".qc\" for this kind of file."},
        {2, "strings.qc", "Please pick a file name ending in \".txt\" for this kind of file."},
        {0, "../outside.qc", "\"../outside.qc\" is no valid file name."},
        // Already part of the project without a file on disk: the file made for it goes again.
        {0, "mainForm.qc", "The file " + (folder / "mainForm.qc").string() +
                               " was created but could not be added to the project; it was removed again. A file of "
                               "that name may already be part of the project."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        // Cleared so that wxID_OK after the click could come from this case alone.
        dialog->SetReturnCode(0);
        dialog->ChooseKind(c.kind);
        dialog->SetFileName(c.name);
        ClickOK();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], c.message);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->GetFileName(), c.name);
        EXPECT_NE(dialog->GetReturnCode(), wxID_OK);
    }
    EXPECT_EQ(ReadBytes(folder / "taken.qc"), "mine");
    EXPECT_FALSE(std::filesystem::exists(folder / "notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "strings.qc"));
    // "../outside.qc" would land beside the project folder, so that is where it is looked for.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside.qc"));
    EXPECT_FALSE(std::filesystem::exists(folder / "mainForm.qc"));
    EXPECT_TRUE(ui.opened.empty());

    studio->ProjectClose(false);
    ui.messages.clear();
    // The name has the right ending, so the one thing left to refuse is the closed project.
    dialog->SetFileName("late.qc");
    ClickOK();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "There is no project loaded. ");
}
