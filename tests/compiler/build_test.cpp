/*
 * Builds small projects in a temporary folder and checks what the compiler writes or reports. The
 * fixture saves its PalmProject as Hello.qen and Compile is given only that path, so a change to
 * the project in memory takes effect only after save(). Successful builds are mostly checked by
 * parsing the output with Prc, refused ones by the contents of ErrorInfo. Table-driven tests run
 * their cases in one folder, so what a case leaves on disk is still there for the next unless it
 * is rewritten.
 */
#include "qencompiler/compiler.h"
#include "sample_project.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace {

const std::string kSystemFile = std::string(KOVRA_SOURCE_DIR) + "/data/qenc.sys";

// Includes util.qc and holds a handler, so that the first test can look for text from both files
// in the code resource.
const char* kMainSource =
    "#include \"util.qc\"\n"
    "int counter = 0;\n"
    "void greet(string who) {\n"
    "    if (counter > 1) alert(who);\n"
    "    counter = counter + 1;\n"
    "}\n"
    "handler MainForm.onopen() {\n"
    "    //TODO: handle event\n"
    "}\n";

// Reads a .prc image independently of the library's writer.
struct Prc {
    std::string name;
    std::uint16_t attributes = 0;
    std::uint32_t created = 0;
    std::string type, creator;
    std::vector<std::pair<std::string, std::uint16_t>> list;
    // Keyed with the id in decimal, such as "tSTR/1300". A second resource of the same type and id
    // would replace the first here, while list keeps both.
    std::map<std::string, std::string> data;  // "type/id" -> bytes

    // Reads n bytes, most significant first: 0x12 0x34 gives 0x1234. The checked at() makes a
    // truncated image throw, which fails the test, instead of reading past the end.
    static std::uint32_t be(const std::string& s, std::size_t at, int n)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | static_cast<unsigned char>(s.at(at + static_cast<std::size_t>(i)));
        return v;
    }

    explicit Prc(const std::string& image)
    {
        // The name field is 32 bytes wide; going through c_str() drops the NUL and whatever
        // follows it.
        name = image.substr(0, 32).c_str();
        attributes = static_cast<std::uint16_t>(be(image, 32, 2));
        created = be(image, 36, 4);
        type = image.substr(60, 4);
        creator = image.substr(64, 4);
        const std::uint32_t count = be(image, 76, 2);
        std::vector<std::uint32_t> offsets;
        for (std::uint32_t i = 0; i < count; ++i) {
            // Entries of 10 bytes start at offset 78: a four-byte type, a two-byte id and a
            // four-byte data offset. Entry 1 therefore starts at 88, with its data offset at 94.
            const std::size_t at = 78 + 10 * i;
            list.emplace_back(image.substr(at, 4), static_cast<std::uint16_t>(be(image, at + 4, 2)));
            offsets.push_back(be(image, at + 6, 4));
        }
        // Entries carry no length, so each resource runs up to the offset of the next. The image
        // size serves as the end of the last one, which relies on the data lying in the same order
        // as the entries.
        offsets.push_back(static_cast<std::uint32_t>(image.size()));
        for (std::uint32_t i = 0; i < count; ++i)
            data[list[i].first + "/" + std::to_string(list[i].second)] = image.substr(offsets[i], offsets[i + 1] - offsets[i]);
    }
};

class Build : public ::testing::Test {
public:
    // Also called directly by ProjectProblemsAreErrorsNotCrashes to restore the project and both
    // sources between cases. It overwrites these files but removes no others.
    void SetUp() override
    {
        project = sampleProject();
        project.sourceFiles = {"main.qc"};
        project.gadgetFiles = {"util.qc"};
        dir.write("main.qc", kMainSource);
        dir.write("util.qc", "struct Counter {\n    int value;\n    void bump();\n};\n");
        save();
    }
    // A failed ASSERT_TRUE leaves only this function, so the calling test goes on after it. The
    // macro also needs the function to return void.
    void save()
    { ASSERT_TRUE(QenCompiler().WriteProject(projectPath().c_str(), project)); }
    std::string projectPath() const { return dir.file("Hello.qen"); }
    // Returns the compiler's own result, so that tests can expect success or failure. By default
    // neither switch is set and the real system file is used; the output path is passed separately
    // from the one stored in the project.
    bool compile(const std::string& output, ErrorInfo& error, const char* debug = nullptr, const char* language = nullptr,
                 const std::string& system = kSystemFile)
    {
        return QenCompiler().Compile(projectPath().c_str(), system.c_str(), output.c_str(), true, false, debug, language, error);
    }

    TempFolder dir;
    PalmProject project;
};

TEST_F(Build, WritesAPalmResourceDatabase)
{
    ErrorInfo error;
    ASSERT_TRUE(compile(dir.file("Hello.prc"), error)) << error.file << "(" << error.line << "): " << error.message;
    // Parses the file from disk, so the checks below see what was really written.
    const Prc prc(readAll(dir.file("Hello.prc")));
    EXPECT_EQ(prc.name, "HelloDB");
    EXPECT_EQ(prc.attributes & 1, 1) << "resource database bit";
    EXPECT_EQ(prc.type, "appl");
    EXPECT_EQ(prc.creator, "HELO");
    // The bound lies about 95 years after the epoch, so a time wrongly counted from 1970 would
    // fall well below it.
    EXPECT_GT(prc.created, 3000000000u) << "seconds since 1904";
    // The NUL is appended separately because a string built from a literal stops before it; the
    // comparison thus also proves that the terminator is stored, and nothing after it.
    EXPECT_EQ(prc.data.at("tAIN/1000"), std::string("Hello App") + '\0');
    EXPECT_EQ(prc.data.at("tver/1000"), std::string("1.2") + '\0');
    EXPECT_EQ(prc.data.at("tSTR/1300"), std::string("Greeting text") + '\0');
    EXPECT_EQ(prc.data.at("tSTR/1301"), std::string("Bye") + '\0');
    EXPECT_NE(prc.data.at("qcod/1").find("handler MainForm.onopen()"), std::string::npos);
    // This text stands only in util.qc, so finding it shows that the included file ends up in the
    // same resource as main.qc.
    EXPECT_NE(prc.data.at("qcod/1").find("struct Counter"), std::string::npos);
    EXPECT_EQ(prc.data.at("qcfg/1"), "standalone=1\ndebug=0\n");
    // Without a language file the resource is left out altogether, not written empty.
    EXPECT_EQ(prc.data.count("tLAN/1"), 0u);
    EXPECT_EQ(error, ErrorInfo{}) << "a successful build leaves the error record alone";
}

TEST_F(Build, DebugAndLanguageFileAreRecorded)
{
    dir.write("lang.txt", "Hello=Hallo\n");
    ErrorInfo error;
    // The language file is given by its bare name although it lies in the project folder, so the
    // name has to be resolved against that folder and not the working directory.
    ASSERT_TRUE(compile(dir.file("Hello.prc"), error, "debug", "lang.txt")) << error.message;
    const Prc prc(readAll(dir.file("Hello.prc")));
    // The whole text is compared, so the order of the lines and the absence of further ones matter
    // too. Compared with the plain build, debug turns to 1 and a language line is added.
    EXPECT_EQ(prc.data.at("qcfg/1"), "standalone=1\ndebug=1\nlanguage=lang.txt\n");
    // The file's bytes are expected unchanged, line end included.
    EXPECT_EQ(prc.data.at("tLAN/1"), "Hello=Hallo\n");
}

// Off is null: an empty text or another word is refused, so a caller that passes "" is caught.
TEST_F(Build, SwitchesAreDebugOrNullAndAPathOrNull)
{
    struct Case {
        const char* name;
        const char* debug;
        const char* language;
        const char* message;
    };
    const Case cases[] = {
        {"empty debug switch", "", nullptr, "the debug switch must be \"debug\" or none"},
        {"other debug word", "release", nullptr, "the debug switch must be \"debug\" or none"},
        {"empty language file", nullptr, "", "the language file path is empty"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ErrorInfo error;
        EXPECT_FALSE(compile(dir.file("Hello.prc"), error, k.debug, k.language));
        EXPECT_NE(error.message.find(k.message), std::string::npos) << error.message;
        // The fault lies in an argument, not in a source, so no file is named.
        EXPECT_EQ(error.file, "");
        // No case may write the output, so a file left by one wrongly accepted case would make the
        // later ones fail here as well.
        EXPECT_FALSE(std::filesystem::exists(dir.file("Hello.prc")));
    }
}

// The output file is the developer's choice: relative (".." included) or absolute, it builds;
// only a missing name, one that is no ".prc" or a folder that is not there is refused.
TEST_F(Build, TheOutputFileIsTheDevelopersChoice)
{
    // Has to exist beforehand, since a missing folder is refused; it also lets "out/../" resolve.
    std::filesystem::create_directory(dir.path() / "out");
    std::filesystem::create_directory(dir.path() / "adir.prc");
    // The folder's own name, so that "../" followed by it climbs out and comes straight back in.
    const std::string self = dir.path().filename().string();
    struct Case {
        std::string fileProperty;
        std::string outputPath;
        std::string message;  // empty: builds
    };
    // Each case gives the name as stored in the project and the matching path for the compiler.
    // "Hello.PRC" shows that the case of the extension does not matter, and ".prc" that an
    // extension alone is no name.
    const Case cases[] = {
        {"Hello.prc", dir.file("Hello.prc"), ""},
        {"out/../Hello.PRC", dir.file("out/../Hello.PRC"), ""},
        {"../" + self + "/out/Hello.prc", dir.file("../" + self + "/out/Hello.prc"), ""},
        {dir.file("out/abs.prc"), dir.file("out/abs.prc"), ""},
        {"", dir.file(""), "names no output file"},
        {"Hello.txt", dir.file("Hello.txt"), "must end in \".prc\""},
        {".prc", dir.file(".prc"), "must end in \".prc\""},
        {"nofolder/Hello.prc", dir.file("nofolder/Hello.prc"), "does not exist"},
        {"adir.prc", dir.file("adir.prc"), "cannot write output file"},  // a folder is in the way
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.fileProperty);
        project.outputFile = k.fileProperty;
        // The compiler reads the project from disk, so the new output name must be saved before
        // the build.
        save();
        ErrorInfo error;
        const bool built = compile(k.outputPath, error);
        if (k.message.empty()) {
            EXPECT_TRUE(built) << error.message;
            // Reading the file back at the requested path proves that the output landed there and
            // not merely that the call succeeded.
            EXPECT_EQ(Prc(readAll(k.outputPath)).name, "HelloDB");
        } else {
            EXPECT_FALSE(built);
            EXPECT_NE(error.message.find(k.message), std::string::npos) << error.message;
            EXPECT_EQ(error.file, "");
        }
    }
}

// The longest name that fits: 31 bytes and the NUL fill the 32-byte field. A name of 32 bytes is
// refused in the next test.
TEST_F(Build, ADatabaseNameOfThirtyOneBytesIsKeptWhole)
{
    project.dbName = std::string(31, 'N');
    save();
    ErrorInfo error;
    ASSERT_TRUE(compile(dir.file("Hello.prc"), error)) << error.message;
    EXPECT_EQ(Prc(readAll(dir.file("Hello.prc"))).name, project.dbName);
}

TEST_F(Build, ProjectProblemsAreErrorsNotCrashes)
{
    struct Case {
        std::string name;
        // Does the damage through the fixture. A change to the project needs save() to reach the
        // disk, while a change to a file acts at once.
        std::function<void(Build&)> change;
        std::string message;
    };
    // The two cases with an empty change are broken through the compile arguments further down. An
    // id of 70000 would become 4464 if cut to 16 bits, hence the range error. The string clash
    // works because the sample's first string already has the id 1300.
    const Case cases[] = {
        {"missing system file", [](Build&) {}, "cannot open system data file"},
        {"missing source", [](Build& b) { std::filesystem::remove(b.dir.file("main.qc")); }, "cannot open source file"},
        {"bad creator", [](Build& b) { b.project.creatorId = "TOOLONG"; b.save(); }, "four characters"},
        {"bad string id", [](Build& b) { b.project.strings[0].id = 70000; b.save(); }, "outside 0 to 65535"},
        {"missing language file", [](Build&) {}, "cannot open language file"},
        {"corrupt project", [](Build& b) { b.dir.write("Hello.qen", "QENPROJECT 1\nbegin form\n"); }, "project file"},
        // The handheld launches the application by its database name: never cut or replaced.
        {"no database name", [](Build& b) { b.project.dbName = ""; b.save(); }, "has no database name"},
        {"long database name", [](Build& b) { b.project.dbName = std::string(32, 'D'); b.save(); },
         "is longer than 31 bytes"},
        // Two resources of one type and id, named.
        {"same string id", [](Build& b) { b.project.strings[1].id = 1300; b.save(); },
         "two tSTR resources have the id 1300: \"Greeting\" and \"Bye\""},
        {"same form id", [](Build& b) { b.project.forms.push_back(b.project.forms[0]); b.project.forms[1].name = "Other"; b.save(); },
         "two tFRM resources have the id 1000: \"MainForm\" and \"Other\""},
        {"same bitmap id",
         [](Build& b) {
             // Two fresh records replace the list, so the clash does not depend on which bitmaps
             // the sample holds.
             b.project.bitmaps = {BitmapRecord{}, BitmapRecord{}};
             b.project.bitmaps[0].name = "logo";
             b.project.bitmaps[1].name = "icon";
             b.project.bitmaps[0].id = b.project.bitmaps[1].id = 1400;
             b.save();
         },
         "two Tbmp resources have the id 1400: \"logo\" and \"icon\""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Undoes the previous case, which may have removed main.qc, corrupted Hello.qen or changed
        // the project in memory. Without it a case could fail for the reason of an earlier one.
        SetUp();
        k.change(*this);
        ErrorInfo error;
        // Selected by the case's name, so the text here must match the table; otherwise the build
        // would get the good file and succeed. No qenc.sys is ever written to the temporary
        // folder.
        const std::string system = k.name == "missing system file" ? dir.file("qenc.sys") : kSystemFile;
        const char* language = k.name == "missing language file" ? "nolang.txt" : nullptr;
        EXPECT_FALSE(compile(dir.file("Hello.prc"), error, nullptr, language, system));
        EXPECT_NE(error.message.find(k.message), std::string::npos) << error.message;
        // A refused build must not leave an output file behind.
        EXPECT_FALSE(std::filesystem::exists(dir.file("Hello.prc")));
    }
}

TEST_F(Build, BrokenSourcesGiveFileLineColumnAndMessage)
{
    struct Case {
        const char* name;
        const char* source;
        // Line and column count from 1 and give the place where the error is noticed.
        int line;
        int column;
        const char* message;
    };
    const Case cases[] = {
        {"missing brace", "void a() {\n    int x = 1;\n\nvoid b() {\n}\n", 1, 10, "'{' has no matching '}'"},
        {"extra closing brace", "void a() {\n}\n}\n", 3, 1, "unexpected '}' at top level"},
        {"unterminated string", "void a() {\n    alert(\"hello);\n}\n", 2, 11, "unterminated string literal"},
        {"unterminated character", "void a() {\n    int c = 'x;\n}\n", 2, 13, "unterminated character literal"},
        {"unterminated comment", "int x;\n/* start\nvoid a() {\n}\n", 2, 1, "unterminated comment"},
        {"bad handler header, no dot", "handler MainForm onopen() {\n}\n", 1, 18, "expected '.' between object and event name in handler, found 'onopen'"},
        {"bad handler header, no parentheses", "handler MainForm.onopen {\n}\n", 1, 25, "expected '(' after handler name 'MainForm.onopen'"},
        {"bad handler header, no body", "handler MainForm.onopen();\n", 1, 26, "expected '{' to begin the body of handler 'MainForm.onopen'"},
        {"unknown top-level token", "int x;\n42;\n", 2, 1, "unexpected '42' at top level"},
        {"unknown character", "int x;\n@int y;\n", 2, 1, "unexpected character '@'"},
        {"missing semicolon before brace", "void a() {\n    counter = 1\n}\n", 3, 1, "expected ';' before '}'"},
        {"missing semicolon between statements", "void a() {\n    counter = 1\n    counter = 2;\n}\n", 3, 5, "expected ';' before 'counter'"},
        {"missing semicolon after call", "void a() {\n    alert(\"x\")\n    beep(1);\n}\n", 3, 5, "expected ';' before 'beep'"},
        {"mismatched bracket", "void a() {\n    x = (1 + 2];\n}\n", 2, 15, "']' does not match '(' on line 2"},
        {"global without semicolon", "int x\nint y;\n", 2, 1, "expected ';' after declaration of 'x', found 'int'"},
        {"struct without semicolon", "struct S {\n    int a;\n}\nint y;\n", 4, 1, "expected ';' after the closing '}' of structure 'S'"},
        {"unknown directive", "#pragma once\n", 1, 1, "unknown directive '#pragma'"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Replaces only main.qc; the saved project already lists it, so no save() is needed. The
        // returned path is the one the error must name.
        const std::string path = dir.write("main.qc", k.source);
        ErrorInfo error;
        EXPECT_FALSE(compile(dir.file("Hello.prc"), error));
        EXPECT_EQ(error.file, path);
        EXPECT_EQ(error.line, k.line);
        EXPECT_EQ(error.column, k.column);
        // Compared in full, unlike the searches for a part in the other tests, so any change of
        // wording must be made here too.
        EXPECT_EQ(error.message, k.message);
    }
}

TEST_F(Build, ValidConstructsCompile)
{
    // Gathers forms that a simple checker could wrongly refuse: a trailing comma in an enum, a
    // prototype before its definition, adjacent string literals and a default label with no
    // statement. The literal assigned to s holds braces and an escaped quote, and the closing
    // comments hold lone braces; none of these may count towards bracket matching.
    const char* source =
        "library \"mathlib\"\n"
        "#define LIMIT 10\n"
        "enum Mode { off, on = 2, };\n"
        "const string names[] = { \"a\", \"b\" };\n"
        "struct Point { int x, y; int length(); };\n"
        "int Point.length() { return x * x + y * y; }\n"
        "funcptr void callback(int code);\n"
        "int twice(int v);\n"
        "int twice(int v) {\n"
        "    int values[3] = {1, 2, 3};\n"
        "    for (int i = 0; i < 3; i++) { values[i] = (int) v; }\n"
        "    if (v > LIMIT) return v; else { debuglog(\"big\" \"value\"); }\n"
        "    switch (v) { case 1: v = 2; break; default: }\n"
        "    do { v--; } while (v > 0);\n"
        "    Point p; p.x = 'a'; string s = \"}\\\"{\";\n"
        "    return v * 2;\n"
        "}\n"
        "/* a { comment */ // and } this\n";
    dir.write("main.qc", source);
    ErrorInfo error;
    // On failure the position and message are printed, which tells which of the many constructs
    // was refused.
    EXPECT_TRUE(compile(dir.file("Hello.prc"), error)) << error.line << ":" << error.column << " " << error.message;
}

}  // namespace
