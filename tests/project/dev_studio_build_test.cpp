/*
 * Builds a small sample project through the studio service and checks the error record, the
 * success flag and the bytes of the database it writes. The fixture writes sources that compile
 * and opens a project over them; tests then change properties of the live model or files on disk
 * before they build. The return value of a build tells whether it ran, the success flag whether it
 * ended well. The later tests refresh the symbols of the open project and query them through
 * separate parser objects, which see one shared database.
 */
#include <fstream>
#include <iterator>

#include "kovra/model/nodes/app_res.h"
#include "kovra/model/project_root/project.h"
#include "studio_fixture.h"

namespace {

class Build : public StudioTest {
protected:
    // The sample project with sources that compile, opened.
    std::string OpenBuildableProject(PalmProject record = SampleRecord()) {
        // These writes replace what is on disk, so a test that wants another text in one of the
        // three files has to write it after this helper has run.
        tmp.Write("p/sample.qc", "// the application\nhandler app.onstart() {\n}\n");
        tmp.Write("p/mainForm.qc", "handler okButton.onselect() {\n\tint x = 1;\n}\n");
        tmp.Write("p/gadget.qc", "struct myGadget {\n\tint value;\n};\n");
        const std::string path = MakeProject("p", "sample", record);
        EXPECT_TRUE(studio->OpenProject(path));
        return path;
    }
    // A reference into the open project, not a copy: a property set through it is what the next
    // build reads.
    ui::Defined& App() { return studio->GetCurrentProject()->ResourceRoot(); }
    // Reads the default output beside the project file. A test that points the file property
    // elsewhere has to look at its own path.
    std::string Output() { return ReadText(tmp / "p/sample.prc"); }
};

TEST_F(Build, ASampleProjectBuildsAndTheRecordStartsEmpty) {
    OpenBuildableProject();
    // Filled with leftovers, so that a cleared field can be told from one the build never touched;
    // the 7 has to come back as it went in.
    ErrorInfo error{"stale.qc", 3, 4, 7, "stale"};
    bool success = false;
    ASSERT_TRUE(studio->Build(success, error));
    EXPECT_TRUE(success) << error.file << "(" << error.line << "): " << error.message;
    // File, line, column and message are emptied; the spare field is not the IDE's to write.
    EXPECT_EQ(error, (ErrorInfo{"", 0, 0, 7, ""}));
    const std::string prc = Output();
    // substr throws when its start lies past the end, so the length is asserted before offsets 60
    // to 67 are read.
    ASSERT_GE(prc.size(), 78u);
    EXPECT_EQ(prc.substr(60, 8), "applSmPl");  // type and creator in the database header
    // Debug off and no language file: the compiler was given no switch at all.
    EXPECT_NE(prc.find("debug=0\n"), std::string::npos);
    EXPECT_EQ(prc.find("language="), std::string::npos);
    EXPECT_GE(studio->GetBuildMilliseconds(), 0.0);
}

TEST_F(Build, DebugAndALanguageFileArePassedOn) {
    PalmProject record = SampleRecord();
    record.languageFiles = {"de.txt"};
    // The record lists the language file, but it is this description that selects it and turns
    // debug on.
    record.description =
        "<PROJECT><FILE>sample.qc</FILE><STANDALONE>1</STANDALONE><LANGUAGEFILE>de.txt</LANGUAGEFILE>"
        "<DEBUG>1</DEBUG><FORMS></FORMS></PROJECT>";
    tmp.Write("p/de.txt", "Hello=Hallo\n");
    OpenBuildableProject(record);
    // The name in the description has become an id in the opened model. A zero here would leave
    // the build nothing to pass on.
    ASSERT_NE(App().GetProp(ui::AppRes::kPropLanguageFile).GetInt(), 0);
    ErrorInfo error;
    bool success = false;
    ASSERT_TRUE(studio->Build(success, error));
    ASSERT_TRUE(success) << error.message;
    EXPECT_NE(Output().find("standalone=1\ndebug=1\nlanguage=de.txt\n"), std::string::npos);

    // An id that names no language file any more: built without one.
    App().SetInt(ui::AppRes::kPropLanguageFile, 1000);
    ASSERT_TRUE(studio->Build(success, error));
    ASSERT_TRUE(success) << error.message;
    // The second build writes the same output file again, so the language line of the first one
    // must be gone.
    EXPECT_EQ(Output().find("language="), std::string::npos);
}

TEST_F(Build, TheOutputFileIsTheDevelopersOwnChoice) {
    OpenBuildableProject();
    // The folder outside the project is made up front, because the first and third cases write
    // into it.
    std::filesystem::create_directories(tmp / "out");
    const struct {
        std::string file;
        std::filesystem::path written;  // empty: refused
        std::string message;
    } cases[] = {
        {"../out/sibling.prc", tmp / "out/sibling.prc", ""},
        {"../p/inside.prc", tmp / "p/inside.prc", ""},
        {(tmp / "out/absolute.prc").string(), tmp / "out/absolute.prc", ""},
        {"", {}, "names no output file"},
        {"sample.exe", {}, "must end in \".prc\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A relative name counts from the project folder p, so "../out/sibling.prc" ends up in the
        // folder out next to it.
        App().SetString(ui::kPropFile, c.file);
        ErrorInfo error{"stale.qc", 1, 1, 0, "stale"};
        bool success = !c.written.empty();
        // A refused name still counts as a build that ran: the call returns true and the refusal
        // shows in success and the message.
        ASSERT_TRUE(studio->Build(success, error));
        if (!c.written.empty()) {
            EXPECT_TRUE(success) << error.message;
            // The name is joined to the folder as typed, without resolving the dots:
            // "../p/inside.prc" gives the folder p followed by "/../p/inside.prc". A name that
            // starts with a slash stands alone. The empty name never reaches front(), as it
            // belongs to the refused cases.
            EXPECT_EQ(studio->GetOutputPath(), c.file.front() == '/' ? c.file : (tmp / "p").string() + "/" + c.file);
            EXPECT_TRUE(std::filesystem::exists(c.written));
        } else {
            EXPECT_FALSE(success);
            EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
            // No file holds the error: the Build pane must not open the project file.
            EXPECT_EQ(error.file, "");
        }
    }
}

TEST_F(Build, TheDatabaseNameMustBeOneToThirtyOneCharacters) {
    OpenBuildableProject();
    // The cases stand on both sides of the limit: 32 characters are refused, 31 build. The last
    // literal is split because a hexadecimal escape takes in every hex digit that follows, and D
    // and B are hex digits.
    const struct {
        std::string name;
        bool builds;
    } cases[] = {{"", false}, {std::string(32, 'D'), false}, {std::string(31, 'D'), true}, {"Caf\xC3\xA9" "DB", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App().SetString(ui::AppRes::kPropDbName, c.name);
        ErrorInfo error;
        // Starts as the opposite of the expected result, so a build that left it alone would fail
        // the check: for the 31 characters it begins false and must become true.
        bool success = !c.builds;
        ASSERT_TRUE(studio->Build(success, error));
        EXPECT_EQ(success, c.builds) << error.message;
        if (!c.builds) {
            EXPECT_NE(error.message.find("database name"), std::string::npos) << error.message;
            EXPECT_EQ(error.file, "");
        }
        // The inspector refuses what the build would.
        std::string message;
        EXPECT_EQ(App().Validate(ui::AppRes::kPropDbName, ui::Variant(c.name), &message), c.builds) << message;
        EXPECT_EQ(message.empty(), c.builds);
    }
}

TEST_F(Build, ASourceErrorIsReportedWithItsPlace) {
    OpenBuildableProject();
    // The closing brace is left out. The file is rewritten after the open, so the build has to
    // read it from disk again to see the error.
    tmp.Write("p/mainForm.qc", "handler okButton.onselect() {\n\tint x = 1;\n");
    ErrorInfo error;
    bool success = true;
    ASSERT_TRUE(studio->Build(success, error));
    EXPECT_FALSE(success);
    EXPECT_NE(error.file.find("mainForm.qc"), std::string::npos) << error.file;
    EXPECT_GT(error.line, 0);
    EXPECT_NE(error.message, "");
    // Nothing was built here before, so a missing output shows that the failed build left no file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(tmp / "p/sample.prc"));
}

TEST_F(Build, AProjectWithoutAFileAsksForOneAndStopsWhenCancelled) {
    const std::string path = OpenBuildableProject();
    std::filesystem::remove(path);
    // Without its file the project needs a path to be saved to, and an empty choice in that dialog
    // is a cancel.
    ui.saveChoice = std::nullopt;
    ErrorInfo error{"kept.qc", 1, 2, 0, "kept"};
    bool success = true;
    // The build never started, so unlike a failed build it returns false and leaves success and
    // the error record as they were.
    EXPECT_FALSE(studio->Build(success, error));
    EXPECT_TRUE(success);
    EXPECT_EQ(error.message, "kept");
    EXPECT_EQ(ui.saveDialogDefaults.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(tmp / "p/sample.prc"));
}

TEST_F(Build, RefreshingSymbolsWithoutAProjectKeepsTheDatabase) {
    const std::string editorFile = (tmp / "loose/open.qc").string();
    QenSymParser symbols(false);
    symbols.Clear();
    // The text is handed over directly, so the file itself need not exist.
    symbols.AddBuffer(editorFile, "int kept;\n", false);
    studio->RefreshSymbols();
    EXPECT_TRUE(symbols.IsProjectFile(editorFile));
    // The database outlives this parser object; it is emptied so that later tests do not find the
    // entry.
    symbols.Clear();
}

TEST_F(Build, RefreshingSymbolsEntersAFileThatIsMissingByItsFoundPath) {
    PalmProject record = SampleRecord();
    // The name stands in the record alone, with no file on disk, yet it is entered under its full
    // path in the project folder.
    record.sourceFiles.push_back("missing.qc");
    OpenBuildableProject(record);
    studio->RefreshSymbols();
    EXPECT_TRUE(QenSymParser(false).IsProjectFile((tmp / "p/missing.qc").string()));
}

// What completion offers of the project's resources (sorted by name, as completion lists
// them): the application, the bitmaps and the strings with their type names, each form with its
// controls, and the form's menu bar, menus and menu items, which declare no source type.
// The idle-time refresh skips parsing a source whose bytes are unchanged; a source rewritten
// with the same size within the same second is still seen.
TEST_F(Build, RefreshingSymbolsSeesASourceRewrittenWithItsSizeAndTime) {
    OpenBuildableProject();
    studio->RefreshSymbols();
    const std::filesystem::path gadget = tmp / "p/gadget.qc";
    const auto time = std::filesystem::last_write_time(gadget);
    // "value" becomes "valve", the same number of bytes, and the old time is put back below, so
    // neither size nor time gives the change away.
    tmp.Write("p/gadget.qc", "struct myGadget {\n\tint valve;\n};\n");
    std::filesystem::last_write_time(gadget, time);
    studio->RefreshSymbols();

    std::vector<SPSymbol> found;
    const std::string text = "void f() {\n    myGadget g;\n    g.";
    ASSERT_TRUE(QenSymParser(false).FindSyms((tmp / "p/sample.qc").string(), text, static_cast<int>(text.size()), true, found));
    // A single member means the old "value" was replaced, not joined by the new one.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "valve");
}

TEST_F(Build, ResourceSymbolsAreWhatCompletionShows) {
    OpenBuildableProject();
    studio->AddResourceSymbols();
    std::vector<SPSymbol> found;
    // Empty text gives completion no prefix to narrow the list; the loop below then keeps the
    // resources by their image.
    ASSERT_TRUE(QenSymParser(false).FindSyms((tmp / "p/sample.qc").string(), "", 0, true, found));
    std::vector<std::pair<std::string, std::string>> resources;
    for (const SPSymbol& s : found)
        if (s.image == kImageResource) resources.emplace_back(s.name, s.type);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"editMenu", ""},             {"helloString", "UIString"}, {"linesString", "UIString"},
        {"logo", "Bitmap"},           {"mainForm", "UIForm"},      {"mainMenu", ""},
        {"nameField", "UIField"},     {"okButton", "UIButton"},    {"sample", "UIApp"},
        {"sep1", ""},                 {"titleLabel", "UILabel"},   {"undoItem", ""},
    };
    EXPECT_EQ(resources, expected);
}

TEST_F(Build, RefreshingSymbolsKeepsTheCurrentFolderAndFindsTheResources) {
    const std::string path = OpenBuildableProject();
    // Opening made the project folder the current one, so it is moved away first to show that the
    // refresh does not move it back.
    std::filesystem::current_path(tmp.Path());
    studio->RefreshSymbols();
    EXPECT_EQ(std::filesystem::current_path(), tmp.Path());

    QenSymParser symbols(false);
    std::string file;
    int line = 0;
    const std::string text = "mainForm";
    // Offset 2 lies inside the word "mainForm". A form is defined in the project file, so that is
    // the file reported.
    ASSERT_TRUE(symbols.FindDef((tmp / "p/sample.qc").string(), text, 2, file, line));
    EXPECT_EQ(file, path);
    // The project's source files were entered.
    EXPECT_TRUE(symbols.IsProjectFile((tmp / "p/mainForm.qc").string()));
    EXPECT_TRUE(symbols.IsProjectFile((tmp / "p/gadget.qc").string()));
}

}  // namespace

namespace {

TEST_F(Build, AGadgetIsEnteredWithItsDeclaredType) {
    PalmProject record = SampleRecord();
    ControlRecord gadget;
    gadget.kind = 13;
    gadget.name = "meter";
    gadget.typeName = "myGadget";
    gadget.id = 1004;
    gadget.width = 20;
    gadget.height = 20;
    record.forms.at(0).controls.push_back(gadget);
    OpenBuildableProject(record);
    // Replaces the one-member struct that the helper wrote, before the refresh reads it.
    tmp.Write("p/gadget.qc", "struct myGadget {\n\tint level;\n\tvoid onopen();\n\tvoid ondraw();\n};\n");
    studio->RefreshSymbols();

    QenSymParser symbols(false);
    std::vector<SPSymbol> found;
    // The name before the dot is the control's; its type name leads to the struct in gadget.qc,
    // whose members are offered.
    const std::string text = "meter.";
    ASSERT_TRUE(symbols.FindSyms((tmp / "p/sample.qc").string(), text, static_cast<int>(text.size()), true, found));
    std::vector<std::string> names;
    for (const SPSymbol& s : found) names.push_back(s.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "level"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "ondraw"), names.end());
}

}  // namespace
