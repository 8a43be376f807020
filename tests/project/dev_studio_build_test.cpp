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
        tmp.Write("p/sample.qc", "// the application\nhandler app.onstart() {\n}\n");
        tmp.Write("p/mainForm.qc", "handler okButton.onselect() {\n\tint x = 1;\n}\n");
        tmp.Write("p/gadget.qc", "struct myGadget {\n\tint value;\n};\n");
        const std::string path = MakeProject("p", "sample", record);
        EXPECT_TRUE(studio->OpenProject(path));
        return path;
    }
    ui::Defined& App() { return studio->GetCurrentProject()->ResourceRoot(); }
    std::string Output() { return ReadText(tmp / "p/sample.prc"); }
};

TEST_F(Build, ASampleProjectBuildsAndTheRecordStartsEmpty) {
    OpenBuildableProject();
    ErrorInfo error{"stale.qc", 3, 4, 7, "stale"};
    bool success = false;
    ASSERT_TRUE(studio->Build(success, error));
    EXPECT_TRUE(success) << error.file << "(" << error.line << "): " << error.message;
    // File, line, column and message are emptied; the spare field is not the IDE's to write.
    EXPECT_EQ(error, (ErrorInfo{"", 0, 0, 7, ""}));
    const std::string prc = Output();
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
    record.description =
        "<PROJECT><FILE>sample.qc</FILE><STANDALONE>1</STANDALONE><LANGUAGEFILE>de.txt</LANGUAGEFILE>"
        "<DEBUG>1</DEBUG><FORMS></FORMS></PROJECT>";
    tmp.Write("p/de.txt", "Hello=Hallo\n");
    OpenBuildableProject(record);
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
    EXPECT_EQ(Output().find("language="), std::string::npos);
}

TEST_F(Build, AnOutputFileOutsideTheProjectFolderIsRefused) {
    OpenBuildableProject();
    for (const std::string& file : std::vector<std::string>{"../escape.prc", (tmp / "abs.prc").string(), "sub/../../escape.prc", ""}) {
        SCOPED_TRACE(file);
        App().SetString(ui::kPropFile, file);
        ErrorInfo error;
        bool success = true;
        ASSERT_TRUE(studio->Build(success, error));
        EXPECT_FALSE(success);
        EXPECT_NE(error.message, "");
        EXPECT_FALSE(std::filesystem::exists(tmp / "escape.prc"));
        EXPECT_FALSE(std::filesystem::exists(tmp / "abs.prc"));
    }
}

TEST_F(Build, ASourceErrorIsReportedWithItsPlace) {
    OpenBuildableProject();
    tmp.Write("p/mainForm.qc", "handler okButton.onselect() {\n\tint x = 1;\n");
    ErrorInfo error;
    bool success = true;
    ASSERT_TRUE(studio->Build(success, error));
    EXPECT_FALSE(success);
    EXPECT_NE(error.file.find("mainForm.qc"), std::string::npos) << error.file;
    EXPECT_GT(error.line, 0);
    EXPECT_NE(error.message, "");
    EXPECT_FALSE(std::filesystem::exists(tmp / "p/sample.prc"));
}

TEST_F(Build, AProjectWithoutAFileAsksForOneAndStopsWhenCancelled) {
    const std::string path = OpenBuildableProject();
    std::filesystem::remove(path);
    ui.saveChoice = std::nullopt;
    ErrorInfo error{"kept.qc", 1, 2, 0, "kept"};
    bool success = true;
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
    symbols.AddBuffer(editorFile, "int kept;\n", false);
    studio->RefreshSymbols();
    EXPECT_TRUE(symbols.IsProjectFile(editorFile));
    symbols.Clear();
}

TEST_F(Build, RefreshingSymbolsEntersAFileThatIsMissingByItsFoundPath) {
    PalmProject record = SampleRecord();
    record.sourceFiles.push_back("missing.qc");
    OpenBuildableProject(record);
    studio->RefreshSymbols();
    EXPECT_TRUE(QenSymParser(false).IsProjectFile((tmp / "p/missing.qc").string()));
}

TEST_F(Build, RefreshingSymbolsKeepsTheCurrentFolderAndFindsTheResources) {
    const std::string path = OpenBuildableProject();
    std::filesystem::current_path(tmp.Path());
    studio->RefreshSymbols();
    EXPECT_EQ(std::filesystem::current_path(), tmp.Path());

    QenSymParser symbols(false);
    std::string file;
    int line = 0;
    const std::string text = "mainForm";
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
    tmp.Write("p/gadget.qc", "struct myGadget {\n\tint level;\n\tvoid onopen();\n\tvoid ondraw();\n};\n");
    studio->RefreshSymbols();

    QenSymParser symbols(false);
    std::vector<SPSymbol> found;
    const std::string text = "meter.";
    ASSERT_TRUE(symbols.FindSyms((tmp / "p/sample.qc").string(), text, static_cast<int>(text.size()), true, found));
    std::vector<std::string> names;
    for (const SPSymbol& s : found) names.push_back(s.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "level"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "ondraw"), names.end());
}

}  // namespace
