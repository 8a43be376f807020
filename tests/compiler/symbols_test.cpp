/*
 * Checks what an editor asks of the symbol database: completion lists, declarations, definitions,
 * and which files belong to the project. The database is shared by all QenSymParser objects, so
 * the tests create short-lived ones freely and still see what the fixture entered. The fixture
 * fills it before each test from the system file, a small gadget file and a list of resources, and
 * empties it afterwards. Queries pass the edited text and a caret offset along, and that text need
 * not be on disk. The last tests change files between refreshes to show that no stale symbols
 * remain.
 */
#include "qencompiler/compiler.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

const std::string kSystemFile = std::string(KOVRA_SOURCE_DIR) + "/data/qenc.sys";

// Keeps the order of the symbols, which the check for a sorted list depends on.
std::vector<std::string> names(const std::vector<SPSymbol>& symbols)
{
    std::vector<std::string> out;
    for (const auto& s : symbols)
        out.push_back(s.name);
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Gives each test a folder of its own and a freshly filled database. Expected values in the tests
// depend on the gadget file's line layout and on the resource list entered here.
class Symbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        QenSymParser db(false);
        // Clearing comes first because the contents outlive the object and could otherwise stem
        // from an earlier test.
        db.Clear();
        db.AddFile(kSystemFile, false);
        projectPath = dir.file("app.qen");
        dir.write("app.qen", "");
        // Definitions expects fixed lines of this text: the struct on 1, the body of ondraw on 10
        // and helper on 12. Adding or removing a line means changing that test too.
        gadgetPath = dir.write("gadget.qc",
            "struct myGadget {\n    UIGadget gadget;\n    int level;\n    void onopen();\n    void ondraw();\n};\n"
            "void myGadget.onopen() {\n    level = 0;\n}\n"
            "void myGadget.ondraw() {\n}\n"
            "int helper(int a, string b) {\n    return a;\n}\n");
        // Passing true makes the gadget file count as part of the project, while the system file
        // above, added with false, does not.
        db.AddFile(gadgetPath, true);
        // The two lists run in parallel: OkButton is a UIButton and Meter is a myGadget, which
        // links a resource to a struct from the gadget file.
        db.AddRes(projectPath, {"App", "MainForm", "OkButton", "Meter"}, {"UIApp", "UIForm", "UIButton", "myGadget"});
    }
    void TearDown() override { QenSymParser(false).Clear(); }

    // Places the caret at the very end of the text, so each test text stops where the user would
    // be typing. The result of the query goes into ok, which the next call overwrites, so it has
    // to be checked before that.
    std::vector<SPSymbol> complete(const std::string& text, bool typed = true)
    {
        std::vector<SPSymbol> out;
        ok = QenSymParser(false).FindSyms(dir.file("main.qc"), text, static_cast<int>(text.size()), typed, out);
        return out;
    }

    TempFolder dir;
    std::string projectPath;
    std::string gadgetPath;
    bool ok = false;
};

TEST_F(Symbols, MembersOfTheTypeBeforeADot)
{
    // The names that have to be present; further ones in the answer do not fail the test.
    const std::vector<std::string> uiForm = {"dodialog", "getfocus", "h", "id", "load", "onclose", "onkey", "onopen",
                                             "onpen", "close", "redraw", "setfocus", "settitle", "title", "w", "x", "y"};
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text reaches the type UIForm by another route: a variable, a parameter, a resource, the
    // owner of a handler or a member of a struct. After "form.se" the full list is still expected,
    // "close" and "title" included, so the query does not narrow by the letters already typed.
    const Case cases[] = {
        {"local", "void f() {\n    UIForm form;\n    form."},
        {"local, partly typed", "void f() {\n    UIForm form;\n    form.se"},
        {"parameter", "void f(UIForm form) {\n    form."},
        {"arrow", "void f() {\n    UIForm form;\n    form->"},
        {"global", "UIForm form;\nvoid f() {\n    form."},
        {"resource", "void f() {\n    MainForm."},
        {"this in a handler", "handler MainForm.onopen() {\n    this."},
        {"member chain", "struct Holder { UIForm form; };\nvoid f() {\n    Holder h;\n    h.form."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto found = names(complete(k.text));
        EXPECT_TRUE(ok);
        for (const auto& m : uiForm)
            EXPECT_TRUE(contains(found, m)) << m;
        // Without this check, a query that offered every known member would pass too.
        EXPECT_FALSE(contains(found, "settext")) << "a UIField member";
    }
}

TEST_F(Symbols, SymbolRecordsCarryImageAndDescription)
{
    const auto symbols = complete("void f() {\n    UIForm form;\n    form.");
    const auto it = std::find_if(symbols.begin(), symbols.end(), [](const SPSymbol& s) { return s.name == "settitle"; });
    // The iterator is dereferenced next, so a missing symbol has to stop the test here.
    ASSERT_NE(it, symbols.end());
    EXPECT_EQ(it->image, kImageMethod);
    EXPECT_EQ(it->description, "void UIForm.settitle(string title)");
    const auto title = std::find_if(symbols.begin(), symbols.end(), [](const SPSymbol& s) { return s.name == "title"; });
    ASSERT_NE(title, symbols.end());
    EXPECT_EQ(title->image, kImageMember);
    EXPECT_EQ(title->description, "string UIForm.title");
}

TEST_F(Symbols, GadgetMembersIncludeDefinitionsAndThis)
{
    // The name "extra" appears in no struct, just as a definition in the edited text, while
    // "level" comes from the gadget file. The answer has to join both sources.
    const auto found = names(complete("void myGadget.extra() {\n}\nvoid myGadget.onopen() {\n    this."));
    for (const char* m : {"gadget", "level", "onopen", "ondraw", "extra"})
        EXPECT_TRUE(contains(found, m)) << m;
    // Goes from the resource Meter to its type name myGadget and from there to the struct's
    // fields.
    const auto viaResource = names(complete("void f() {\n    Meter."));
    EXPECT_TRUE(contains(viaResource, "level"));
}

TEST_F(Symbols, UnknownTypeBeforeADotFails)
{
    // The returned list is dropped because the answer of interest is ok, which complete() stores.
    complete("void f() {\n    nothing.");
    EXPECT_FALSE(ok);
}

TEST_F(Symbols, EveryVisibleNameWithoutADot)
{
    const auto found = names(complete("int total;\nvoid f(int count) {\n    int local = 1;\n    ", false));
    EXPECT_TRUE(ok);
    // The names come from each source in turn: total, count, local and f from the edited text,
    // helper and myGadget from the gadget file, MainForm from the resources and the rest from the
    // system file.
    for (const char* n : {"total", "count", "local", "helper", "alert", "UIForm", "myGadget", "MainForm", "stdFont", "Font", "f"})
        EXPECT_TRUE(contains(found, n)) << n;
    // The order is by character code, so capitals come first: "Font" stands before "alert".
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    // A typed ">" that is a comparison offers nothing.
    EXPECT_TRUE(complete("void f() {\n    if (a >").empty());
}

TEST_F(Symbols, Declarations)
{
    struct Case {
        const char* name;
        std::string text;
        std::string at;  // the caret sits just after this text's first occurrence
        std::string expected;
    };
    // In the "local" case the leading blanks matter. They skip the declaration "UIForm form",
    // which has one blank before the name, and land on the use in the next line.
    const Case cases[] = {
        {"function", "void f() {\n    helper(1, \"x\");\n}", "    hel", "int helper(int a, string b)"},
        {"method", "void f() {\n    UIForm form;\n    form.settitle(\"x\");\n}", "form.sett", "void UIForm.settitle(string title)"},
        {"field", "void f() {\n    UIForm form;\n    form.title = \"x\";\n}", "form.ti", "string UIForm.title"},
        {"local", "void f() {\n    UIForm form;\n    form.title = \"x\";\n}", "    for", "UIForm form"},
        {"resource", "void f() {\n    OkButton.show();\n}", "OkB", "UIButton OkButton"},
        {"struct", "myGadget g;", "myG", "struct myGadget"},
        {"constant", "int f = boldFont;", "boldF", "Font boldFont"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The caret falls inside the word: "    hel" starts at 11 and is 7 long, giving 18, in the
        // middle of "helper". The whole word has to be found from there.
        const int offset = static_cast<int>(k.text.find(k.at) + k.at.size());
        std::string decl;
        EXPECT_TRUE(QenSymParser(false).FindSymbolDecl(dir.file("main.qc"), k.text, offset, decl));
        EXPECT_EQ(decl, k.expected);
    }
    std::string decl;
    // Three failures: an unknown name, a caret on the keyword int, and an offset far beyond a text
    // of six characters.
    EXPECT_FALSE(QenSymParser(false).FindSymbolDecl(dir.file("main.qc"), "int x = unknownName;", 12, decl));
    EXPECT_FALSE(QenSymParser(false).FindSymbolDecl(dir.file("main.qc"), "int x;", 0, decl));
    EXPECT_FALSE(QenSymParser(false).FindSymbolDecl(dir.file("main.qc"), "int x;", 1000, decl));
}

TEST_F(Symbols, DeclarationOfTheCallAroundTheCaret)
{
    struct Case {
        std::string text;
        bool found;
        std::string expected;
    };
    // The innermost call still open at the caret counts. In "helper(itoa(3), " the call of itoa is
    // closed, so helper is the answer, while "helper(itoa(" gives itoa. The parenthesis of an if
    // is no call, and after "helper(1);" none is open.
    const Case cases[] = {
        {"void f() {\n    helper(", true, "int helper(int a, string b)"},
        {"void f() {\n    helper(1, ", true, "int helper(int a, string b)"},
        {"void f() {\n    helper(itoa(3), ", true, "int helper(int a, string b)"},
        {"void f() {\n    helper(itoa(", true, "string itoa(int value)"},
        {"void f() {\n    UIForm form;\n    form.settitle(", true, "void UIForm.settitle(string title)"},
        {"void f() {\n    if (", false, ""},
        {"void f() {\n    helper(1);\n    ", false, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        std::string decl;
        EXPECT_EQ(QenSymParser(false).FindMethodDecl(dir.file("main.qc"), k.text, static_cast<int>(k.text.size()), decl), k.found);
        // The text is compared just for cases that succeed; nothing is expected of it after a
        // failure.
        if (k.found) {
            EXPECT_EQ(decl, k.expected);
        }
    }
}

TEST_F(Symbols, Definitions)
{
    const std::string main = dir.file("main.qc");
    const std::string text =
        "void local() {\n}\n"
        "void f() {\n"
        "    helper(1, \"x\");\n"
        "    local();\n"
        "    MainForm.redraw();\n"
        "    myGadget g;\n"
        "    g.ondraw();\n"
        "}\n";
    struct Case {
        std::string word;
        std::string file;
        int line;
    };
    const Case cases[] = {
        {"helper(1", gadgetPath, 12},
        {"local()", main, 1},
        {"MainForm", projectPath, 1},   // a resource: the project file
        {"myGadget g", gadgetPath, 1},
        {"ondraw()", gadgetPath, 10},  // the member's definition, not its declaration
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.word);
        std::string file;
        int line = 0;
        const int offset = static_cast<int>(text.find(k.word) + 2);
        EXPECT_TRUE(QenSymParser(false).FindDef(main, text, offset, file, line));
        EXPECT_EQ(file, k.file);
        EXPECT_EQ(line, k.line);
    }
}

TEST_F(Symbols, EditorBufferReplacesTheFile)
{
    QenSymParser db(false);
    // The buffer has the path of a file already entered and takes its place, although the file on
    // disk still defines helper.
    db.AddBuffer(gadgetPath, "int renamedHelper(int a) {\n    return a;\n}\n", false);
    const auto found = names(complete("void f() {\n    ", false));
    EXPECT_TRUE(contains(found, "renamedHelper"));
    EXPECT_FALSE(contains(found, "helper"));
}

TEST_F(Symbols, ProjectFilesAndClear)
{
    QenSymParser db(false);
    EXPECT_TRUE(db.IsProjectFile(gadgetPath));
    EXPECT_FALSE(db.IsProjectFile(kSystemFile));
    EXPECT_FALSE(db.IsProjectFile(dir.file("other.qc")));
    // Belonging to the project does not depend on the file being there to read.
    db.AddFile(dir.file("missing.qc"), true);
    EXPECT_TRUE(db.IsProjectFile(dir.file("missing.qc"))) << "a file the project names, even when missing";
    db.AddBuffer(dir.file("unsaved.qc"), "int x;", false);
    // The path is spelled with an extra "./", so paths have to be brought to one form before they
    // are compared.
    EXPECT_TRUE(db.IsProjectFile(dir.file("./unsaved.qc")));

    db.Clear();
    EXPECT_FALSE(db.IsProjectFile(gadgetPath));
    std::vector<SPSymbol> out;
    // With nothing entered the query succeeds with an empty list, which shows that names such as
    // alert come from the system file and are not built in.
    EXPECT_TRUE(db.FindSyms(dir.file("main.qc"), "", 0, false, out));
    EXPECT_TRUE(out.empty());
}

// A refresh (a clear and every file added again) reuses the parse of a text whose bytes are
// unchanged; whatever changed the bytes must show in the next refresh, whether or not the file's
// size or time changed with them.
TEST_F(Symbols, ARefreshSeesEveryChangeOfTheBytes)
{
    const std::string original = readAll(gadgetPath);
    const std::string renamed = [&] {
        std::string text = original;
        text.replace(text.find("helper"), 6, "helpes");  // same size
        return text;
    }();
    // Clears and adds through one object, while the queries later use others. The resources are
    // not entered again, so the cases may not rely on names like MainForm.
    auto refresh = [&] {
        QenSymParser db(false);
        db.Clear();
        db.AddFile(kSystemFile, false);
        db.AddFile(gadgetPath, true);
    };
    // The change is a std::function so that lambdas of different types fit into one array. A null
    // "present" means that no name is expected to replace the one that went away.
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {"rewritten in place with the same size and time",
         [&] {
             // Restoring the time leaves size and time as they were. A cache that compared those
             // two instead of the bytes would go on offering "helper".
             const auto time = std::filesystem::last_write_time(gadgetPath);
             dir.write("gadget.qc", renamed);
             std::filesystem::last_write_time(gadgetPath, time);
         },
         "helpes", "helper"},
        {"an editor's text, then the file again", [&] { QenSymParser(false).AddBuffer(gadgetPath, renamed, false); },
         "helper", "helpes"},
        {"removed", [&] { std::filesystem::remove(gadgetPath); }, nullptr, "helper"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The case before may have rewritten or deleted the file, so each one starts from the same
        // text and a refresh.
        dir.write("gadget.qc", original);
        refresh();
        // Shows that the name was there before the change, without which its absence afterwards
        // would prove nothing.
        ASSERT_TRUE(contains(names(complete("void f() {\n    ", false)), "helper"));
        k.change();
        // For the editor's text this refresh has to drop the buffer and return to the file, so
        // "helper" is expected again.
        refresh();
        const auto found = names(complete("void f() {\n    ", false));
        if (k.present)
            EXPECT_TRUE(contains(found, k.present));
        EXPECT_FALSE(contains(found, k.absent));
    }
}

// Adding a file again without a clear, as saving a file does, enters its new text.
TEST_F(Symbols, AFileAddedAgainIsParsedAgain)
{
    std::string text = readAll(gadgetPath);
    text.replace(text.find("helper"), 6, "helpes");  // same size
    const auto time = std::filesystem::last_write_time(gadgetPath);
    dir.write("gadget.qc", text);
    // With size and time unchanged, neither can tell AddFile that the text is new.
    std::filesystem::last_write_time(gadgetPath, time);
    // No clear comes before this, so the new symbols must replace the old ones of the same path
    // and not join them, which the absent "helper" confirms.
    QenSymParser(false).AddFile(gadgetPath, false);
    const auto found = names(complete("void f() {\n    ", false));
    EXPECT_TRUE(contains(found, "helpes"));
    EXPECT_FALSE(contains(found, "helper"));
}

}  // namespace
