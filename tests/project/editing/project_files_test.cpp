// Adding source, gadget and language files, adding forms, and event-handler stubs.
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/project/services/ide_dispatch.h"

namespace {

// Gives the names as the nodes store them, in child order, so a test can check both the stored
// path and the position.
std::vector<std::string> NamesOf(const ui::Defined* folder) {
    std::vector<std::string> names;
    for (const auto& child : folder->Children()) names.push_back(child->GetProp(ui::kPropName).GetString());
    return names;
}

}  // namespace

using ProjectFilesTest = EditingTest;

TEST_F(ProjectFilesTest, RefusedSourceFiles) {
    // The file exists, so its extension is the one thing that can get it refused.
    tmp.Write("p/notes.txt", "x");
    struct Case {
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty"},
        {(tmp / "p" / "missing.qc").string(), "missing"},
        {(tmp / "p" / "notes.txt").string(), "wrong extension"},
        {(tmp / "p").string(), "a folder"},
    };
    const auto sources = NamesOf(Project().SourceFilesFolder());
    // Each path is tried as a source file and, with the second argument true, as a gadget file;
    // both kinds share the same checks.
    for (const Case& c : cases) {
        EXPECT_FALSE(studio->AddProjectFile(c.path, false)) << c.why;
        EXPECT_FALSE(studio->AddProjectFile(c.path, true)) << c.why;
    }
    EXPECT_EQ(NamesOf(Project().SourceFilesFolder()), sources);
    EXPECT_EQ(journal, Journal{});
}

TEST_F(ProjectFilesTest, AFileInsideTheProjectFolderIsStoredRelativeAndOnlyOnce) {
    // The extension is in capitals on purpose: it still counts as a source file, and the stored
    // name keeps the letters as they are on disk.
    const std::string full = tmp.Write("p/src/a.QC", "handler x.y() {}\n").string();
    const auto steps = studio->UndoCount();
    ASSERT_TRUE(studio->AddProjectFile(full, false));
    // The project's folder is cut off the front, so p/src/a.QC is stored as src/a.QC and the
    // project can be moved as a whole.
    EXPECT_EQ(NamesOf(Project().SourceFilesFolder()).back(), "src/a.QC");
    const int id = IdOf("src/a.QC");
    // The new file is parsed once, under the id of its node, so the node has to exist before the
    // parse.
    EXPECT_EQ(CallsOf("frame.TagFile"), (Journal{Call("frame", "TagFile", id)}));
    EXPECT_TRUE(Journaled(Call("src", "UpdateParentBranch", id)));
    EXPECT_EQ(studio->UndoCount(), steps + 1);

    // Again, by the full path and by the stored relative one (the current folder is the project's).
    const auto count = Project().SourceFilesFolder()->Children().size();
    for (const std::string& again : {full, std::string("src/a.QC")}) {
        // The refusal is reported on standard output, so it is captured for the comparison.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(studio->AddProjectFile(again, false));
        // The message repeats the path just as the caller gave it, full or relative, although both
        // lead to the same stored name.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Project already has file " + again + "\n");
    }
    EXPECT_EQ(Project().SourceFilesFolder()->Children().size(), count);
}

TEST_F(ProjectFilesTest, AFileOutsideKeepsItsFullPathAndGadgetsGoToTheirOwnFolder) {
    // The folder lies beside the project's folder, not inside it, so no relative name can be cut
    // from the path and the full one is stored.
    const std::string outside = tmp.Write("elsewhere/util.qc", "").string();
    // True sends the file to the gadget folder, where it becomes a GadgetFile node. Duplicates are
    // looked for in the target folder alone, which is why the same path can be added as a source
    // file afterwards.
    ASSERT_TRUE(studio->AddProjectFile(outside, true));
    EXPECT_EQ(NamesOf(Project().GadgetFilesFolder()).back(), outside);
    EXPECT_EQ(ui::TypeName(Project().GadgetFilesFolder()->Children().back().get()), "class ui::GadgetFile");
    // The same file is still welcome as a source file.
    EXPECT_TRUE(studio->AddProjectFile(outside, false));
}

TEST_F(ProjectFilesTest, ATextFileIsRefusedAsSourceButTakenAsLanguageFile) {
    const std::string words = tmp.Write("p/words.txt", "hello=hallo\n").string();
    // The same file meets two different extension rules: txt is refused for sources and accepted
    // for language files.
    EXPECT_FALSE(studio->AddProjectFile(words, false));
    ASSERT_TRUE(studio->AddLanguageFile(words));
    EXPECT_EQ(NamesOf(Project().LanguageFilesFolder()), (std::vector<std::string>{"words.txt"}));
    EXPECT_TRUE(CallsOf("frame.TagFile").empty());  // language files are not parsed

    // Names compare without case, as on the platform the projects come from.
    const std::string shouted = tmp.Write("p/WORDS.TXT", "").string();
    testing::internal::CaptureStdout();
    // WORDS.TXT is another spelling of the stored words.txt, so it is refused even where the disk
    // keeps them as two files.
    EXPECT_FALSE(studio->AddLanguageFile(shouted));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Project already has file " + shouted + "\n");
    EXPECT_FALSE(studio->AddLanguageFile(""));
    EXPECT_FALSE(studio->AddLanguageFile((tmp / "p" / "none.txt").string()));
    // After three refusals the folder still holds the one file that was accepted first.
    EXPECT_EQ(Project().LanguageFilesFolder()->Children().size(), 1u);
}

TEST_F(ProjectFilesTest, TheAddFileDialogsAddEachChosenFileInOrder) {
    const std::string a = tmp.Write("p/a.qc", "").string();
    const std::string b = tmp.Write("p/b.qc", "").string();
    // The dialog returns b before a, so a sorted result would show up as a wrong order below.
    dialogs.files = std::vector<std::string>{b, a};
    EXPECT_TRUE(studio->AddSourceFiles());
    const auto names = NamesOf(Project().SourceFilesFolder());
    // Looks at the last two names because the sample's own source files come before them.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"b.qc", "a.qc"}));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].defaultExtension, "qc");
    EXPECT_EQ(dialogs.fileRequests[0].filterName, "Quillmax Source File (*.qc)");
    EXPECT_EQ(dialogs.fileRequests[0].pattern, "*.qc");

    const std::string t = tmp.Write("p/t.txt", "").string();
    dialogs.files = std::vector<std::string>{t};
    // The dispatcher returns 0 for this action even though a file is added, so success is read
    // from the folder.
    EXPECT_EQ(IdeDispatch(ide::kSourceTreeBar, kActionAddLanguageFiles, 0, 0, 0), 0);
    EXPECT_EQ(NamesOf(Project().LanguageFilesFolder()), (std::vector<std::string>{"t.txt"}));
    EXPECT_EQ(dialogs.fileRequests.back().pattern, "*.txt");

    // An empty optional stands for a cancelled dialog; adding then reports false.
    dialogs.files.reset();
    EXPECT_FALSE(studio->AddGadgetFiles());
    EXPECT_FALSE(studio->AddLanguageFiles());
}

TEST_F(ProjectFilesTest, AddFormMakesTheFormAndItsSourceFileAsOneStep) {
    // Three answers for one box: the first is the sample form's name, the second breaks the naming
    // rule, and the third is accepted.
    dialogs.inputs = {"mainForm", "1bad", "second"};
    tmp.Write("p/taken.qc", "");
    const auto steps = studio->UndoCount();
    EXPECT_EQ(IdeDispatch(ide::kResourceTreeBar, kActionAddForm, 0, 0, 0), 0);

    // The box was asked for once. A refused answer is followed by the next one in the same box,
    // not by a new request.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const ide::InputBoxRequest& box = dialogs.requests[0];
    EXPECT_EQ(box.dialogId, 8604);
    EXPECT_EQ(box.title, "Enter Form Name");
    EXPECT_EQ(box.label, "Form Name:");
    EXPECT_EQ(box.icon, 180);
    // The first character must be a letter or an underscore, which is what 1bad fails on; digits
    // may follow later.
    EXPECT_EQ(box.restriction, "[a-zA-Z_][a-zA-Z_0-9]*");
    // The refusals come in the order of the answers: the taken name gets its own message, the
    // malformed one the help text that came with the request.
    EXPECT_EQ(dialogs.refusals,
              (std::vector<std::string>{"Please enter another form name, this name is already taken.", box.restrictionHelp}));

    // The action returned 0, so the new form has to be found by its name.
    const int form = IdOf("second");
    ASSERT_NE(form, 0);
    ui::Defined* made = Object(form);
    EXPECT_EQ(ui::TypeName(made), "class PALM::Form");
    EXPECT_EQ(made->GetProp(ui::kPropW).GetInt(), 160);
    EXPECT_EQ(made->GetProp(ui::kPropH).GetInt(), 160);
    // The form refers to its source by the form's name with .qc added; a node and a file on disk
    // with that name are made along with it.
    EXPECT_EQ(made->GetProp(PALM::kPropSource).GetString(), "second.qc");
    EXPECT_EQ(NamesOf(Project().SourceFilesFolder()).back(), "second.qc");
    EXPECT_TRUE(std::filesystem::exists(tmp / "p" / "second.qc"));
    // The form and its source node are two additions but must count as one step, so that one undo
    // takes back both and neither is left without the other.
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    // Selected everywhere, the service being the sender.
    EXPECT_TRUE(Journaled(Call("form", "ShowObject", form)));
    EXPECT_TRUE(Journaled(Call("res", "SelectNode", form)));

    studio->Undo();
    EXPECT_EQ(IdOf("second"), 0);
    EXPECT_EQ(IdOf("second.qc"), 0);
}

TEST_F(ProjectFilesTest, AFormNameWhoseSourceFileExistsIsRefused) {
    // The file is on disk but has no node in the project, so looking through the project's names
    // would not find the clash.
    tmp.Write("p/other.qc", "keep me");
    dialogs.inputs = {"other"};
    studio->AddForm();
    EXPECT_EQ(dialogs.refusals,
              (std::vector<std::string>{"Please pick a different form name.  \nThere is a form source file with the same file name."}));
    EXPECT_EQ(IdOf("other"), 0);
    // The refusal comes before anything is written, so the text that was there survives.
    EXPECT_EQ(ReadText(tmp / "p" / "other.qc"), "keep me");
}

TEST_F(ProjectFilesTest, CancellingTheFormNameAddsNothing) {
    const auto steps = studio->UndoCount();
    // No answers are scripted, which the dialog treats as a cancel.
    studio->AddForm();
    EXPECT_EQ(Project().FormsFolder()->Children().size(), 1u);
    EXPECT_EQ(studio->UndoCount(), steps);
    // Cancelling must leave no suspension of the undo behind, or later changes would go without
    // steps of their own.
    EXPECT_EQ(studio->GetSuspendCount(), 0);
}

// Uses no fixture, so no project is open when the check runs; the reason comes back through the
// second argument.
TEST(AddFormCheckTest, WithoutAProjectTheNameIsRefused) {
    CInputCheck_AddForm check;
    std::string error;
    EXPECT_FALSE(check.Check("form", error));
    EXPECT_EQ(error, "There is no active project");
}

TEST_F(ProjectFilesTest, TheHandlerStubIsAppendedExactly) {
    // The symbol carries the name that the button had when the event was listed. The fourth
    // argument is the line of the handler, 0 here because none exists yet.
    ui::Symbol event("okButton", "onclick", 2, 0, "mainForm.qc");
    event.SetOwnerId(kOkButton);
    // Renaming the button after that makes the two names differ. The stub must use the owner's
    // present name, found by its id, or the handler would belong to an object that no longer goes
    // by that name.
    Object(kOkButton)->SetString(ui::kPropName, "okRenamed");
    studio->AddEventHandler(event);

    ASSERT_EQ(frame.appended.size(), 1u);
    EXPECT_EQ(frame.appended[0], "\nhandler okRenamed.onclick() {\n\t//TODO: handle event\n}\n");
    const int node = IdOf("mainForm.qc");
    // The file is parsed again once the stub is in.
    const Journal after = CallsOf("frame.");
    // Finds the append among the frame's calls so that the very next one can be checked: the parse
    // has to follow the write, or it would miss the new handler.
    const auto appended = std::find_if(after.begin(), after.end(), [](const std::string& c) { return c.find("AppendTextToSource") != std::string::npos; });
    ASSERT_NE(appended, after.end());
    // Guards the read below when the append was the last call.
    ASSERT_NE(appended + 1, after.end());
    EXPECT_EQ(*(appended + 1), Call("frame", "QuickParseFile", node));
    EXPECT_TRUE(Journaled(Call("res", "RefreshNode", node)));
    // The inspector is given the button again, so that its rows can show the handler that now
    // exists.
    EXPECT_TRUE(Journaled(Call("insp", "SetObject", kOkButton)));
}

TEST_F(ProjectFilesTest, AHandlerOfAGoneObjectUsesTheQualifier) {
    // 7777 resolves to nothing; 0 would find the forms folder, which never owns an event.
    for (int owner : {7777, 0}) {
        // Emptied for each owner, so that the count of one below belongs to this round.
        frame.appended.clear();
        journal.clear();
        ui::Symbol event("oldButton", "onopen", 2, 0, "mainForm.qc");
        event.SetOwnerId(owner);
        studio->GenerateEventHandler(event);
        ASSERT_EQ(frame.appended.size(), 1u) << owner;
        // With no owner to ask for its present name, the symbol's own qualifier goes into the
        // stub.
        EXPECT_EQ(frame.appended[0], "\nhandler oldButton.onopen() {\n\t//TODO: handle event\n}\n") << owner;
        // There is no object to show again, so the inspector is left alone.
        EXPECT_TRUE(CallsOf("insp.SetObject").empty()) << owner;
    }
}

TEST_F(ProjectFilesTest, AddOfAHandlerTheFileAlreadyHoldsGoesToItInsteadOfWritingItAgain) {
    // The file holds the handler under the button's name as it is now (written before the
    // inspector's row knew it).
    Object(kOkButton)->SetString(ui::kPropName, "okRenamed");
    ui::Defined* file = studio->GetPtr(IdOf("mainForm.qc"));
    ASSERT_NE(file, nullptr);
    file->AddChild(std::make_unique<ui::Symbol>("okRenamed", "onclick", 2, 9, "mainForm.qc"), true);
    ui::Symbol event("okButton", "onclick", 2, 0, "mainForm.qc");
    event.SetOwnerId(kOkButton);
    // Adding is asked for three times, and each time must lead to a jump, not to a stub.
    for (int click = 0; click < 3; ++click) studio->AddEventHandler(event);
    EXPECT_TRUE(frame.appended.empty());
    const Journal jumps = CallsOf("frame.GotoLine");
    ASSERT_EQ(jumps.size(), 3u);
    // The line comes from the symbol in the file, 9, and not from the 0 that the event carries.
    EXPECT_NE(jumps[0].find("mainForm.qc:9"), std::string::npos);
}

TEST_F(ProjectFilesTest, AnExistingHandlerIsShownAtItsLine) {
    ui::Symbol event("okButton", "onclick", 2, 12, "mainForm.qc");
    // The flag marks the event as already handled, so its own line is enough and no owner is
    // needed to find it.
    event.SetHandlerFlag(1);
    studio->AddEventHandler(event);
    EXPECT_TRUE(frame.appended.empty());
    const Journal jumps = CallsOf("frame.GotoLine");
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_NE(jumps[0].find("mainForm.qc:12"), std::string::npos);
}

TEST_F(ProjectFilesTest, RemovingAFormsSourceFileLeavesOtherNodes) {
    // The form now names a source that has no node in the project, so there is nothing to remove,
    // and the node of mainForm.qc must not be taken in its place.
    Object(kMainForm)->SetString(PALM::kPropSource, "nothere.qc");
    const auto before = NamesOf(Project().SourceFilesFolder());
    studio->RemoveFormSourceFile(kMainForm);
    studio->RemoveFormSourceFile(kOkButton);  // no Source property
    EXPECT_EQ(NamesOf(Project().SourceFilesFolder()), before);
}
