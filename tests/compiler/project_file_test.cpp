/*
 * Saves project records into a temporary folder, reads them back and compares the two, then feeds
 * the reader texts that are reordered, damaged or filled in by hand. The records come from
 * fullProject(), where the fields hold telling values, and from the smaller sampleProject().
 * Successful round trips go through readBack(), which reports a failed read itself; tests that
 * expect failure call ReadProject directly to look at the result, the error and the untouched
 * record. Each test has its own folder, so file names can repeat between tests.
 */
#include "qencompiler/compiler.h"
#include "sample_project.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

// Uses EXPECT because the ASSERT macros need a function that returns void. After a failed read the
// record is still returned, so the caller's comparison goes on and may report a second failure.
PalmProject readBack(const std::string& path)
{
    QenCompiler compiler;
    PalmProject project;
    ErrorInfo error;
    EXPECT_TRUE(compiler.ReadProject(path.c_str(), project, error)) << error.message << " line " << error.line;
    return project;
}

TEST(ProjectFile, EveryFieldSurvivesWriteAndRead)
{
    TempFolder dir;
    const PalmProject original = fullProject();
    ASSERT_TRUE(QenCompiler().WriteProject(dir.file("p.qen").c_str(), original));
    const PalmProject back = readBack(dir.file("p.qen"));
    // Compared piece by piece first, so that a lost field is named.
    EXPECT_EQ(back.appName, original.appName);
    EXPECT_EQ(back.icons, original.icons);
    EXPECT_EQ(back.bitmaps, original.bitmaps);
    EXPECT_EQ(back.reservedBitmaps, original.reservedBitmaps);
    // Checked with ASSERT since the next lines index forms[0], which would be undefined on an
    // empty list.
    ASSERT_EQ(back.forms.size(), original.forms.size());
    // The casts compare just the base part of the form, so a difference here is in its plain
    // fields and not in its controls or menu bars, which follow separately.
    EXPECT_EQ(static_cast<const ControlRecord&>(back.forms[0]), static_cast<const ControlRecord&>(original.forms[0]));
    EXPECT_EQ(back.forms[0].controls, original.forms[0].controls);
    EXPECT_EQ(back.forms[0].menuBars, original.forms[0].menuBars);
    EXPECT_EQ(back.strings, original.strings);
    EXPECT_EQ(back.reservedList, original.reservedList);
    EXPECT_EQ(back.reserved3, original.reserved3);
    EXPECT_EQ(back.sourceFiles, original.sourceFiles);
    EXPECT_EQ(back.description, original.description);
    // The whole comparison covers what the lines above leave out, such as dbName, locked and
    // gadgetFiles.
    EXPECT_EQ(back, original);
}

// A hand-edited file may list a block's fields in any order; each still lands in its field.
TEST(ProjectFile, FieldsInAnyOrderReadTheSame)
{
    TempFolder dir;
    const PalmProject original = fullProject();
    ASSERT_TRUE(QenCompiler().WriteProject(dir.file("p.qen").c_str(), original));
    std::ifstream in(dir.file("p.qen"), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Sort each run of plain "key=value" lines between block lines by key; the entries of a list
    // keep their order.
    for (auto run = lines.begin(); run != lines.end();) {
        // A value that contains "begin " also makes its line count as a border. Such a line stays
        // where it is and splits the run around it, which loses some shuffling but does no harm to
        // the text.
        const auto plain = [](const std::string& l) { return l.find('=') != std::string::npos && l.find("begin ") == std::string::npos; };
        auto end = std::find_if_not(run, lines.end(), plain);
        // Keys go in descending order: id, name, text becomes text, name, id. The sort must be
        // stable because list entries repeat one key, and three sourceFile lines have to stay in
        // sequence for the lists to compare equal.
        std::stable_sort(run, end, [](const std::string& a, const std::string& b) {
            return a.substr(0, a.find('=')) > b.substr(0, b.find('='));
        });
        // Steps over the border line that ended the run. At the end of the list there is no such
        // line, and std::next would move past the end.
        run = end == lines.end() ? end : std::next(end);
    }
    // The stream is a temporary, closed and flushed at the end of this statement, so the whole
    // text is on disk before it is read back.
    std::ofstream(dir.file("r.qen"), std::ios::binary) << [&] {
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        return text;
    }();
    EXPECT_EQ(readBack(dir.file("r.qen")), original);
}

TEST(ProjectFile, EmptyProjectKeepsInitialValues)
{
    TempFolder dir;
    PalmProject empty;
    empty.description = "<PROJECT/>";
    ASSERT_TRUE(QenCompiler().WriteProject(dir.file("e.qen").c_str(), empty));
    const PalmProject back = readBack(dir.file("e.qen"));
    EXPECT_EQ(back, empty);
    // Comparing with another fresh record would pass whatever the initial values were; these two
    // checks pin them to -1, the second at the last of the ten array elements.
    EXPECT_EQ(back.reserved1, -1);
    EXPECT_EQ(back.reserved3[9], -1);
}

TEST(ProjectFile, ReadReplacesWhatTheRecordHeld)
{
    TempFolder dir;
    ASSERT_TRUE(QenCompiler().WriteProject(dir.file("s.qen").c_str(), sampleProject()));
    // The record starts with bitmaps, menus and gadget files that the sample lacks. A reader that
    // appended to the lists or skipped absent fields would leave some of them behind.
    PalmProject project = fullProject();
    ErrorInfo error;
    ASSERT_TRUE(QenCompiler().ReadProject(dir.file("s.qen").c_str(), project, error));
    EXPECT_EQ(project, sampleProject());
    EXPECT_EQ(error, ErrorInfo{}) << "a successful read leaves the error record alone";
}

TEST(ProjectFile, WriteReplacesTheOldFileAndKeepsItOnFailure)
{
    TempFolder dir;
    const std::string path = dir.file("p.qen");
    ASSERT_TRUE(QenCompiler().WriteProject(path.c_str(), sampleProject()));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(QenCompiler().WriteProject(path.c_str(), fullProject()));
    EXPECT_EQ(readBack(path), fullProject());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Replacing the file must carry over the permissions it had. The mask drops the file type bits
    // that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A folder that does not exist: false, and nothing is left behind anywhere.
    EXPECT_FALSE(QenCompiler().WriteProject(dir.file("missing/p.qen").c_str(), sampleProject()));
    // A path that is a folder cannot be replaced; the folder stays.
    std::filesystem::create_directory(dir.path() / "folder.qen");
    EXPECT_FALSE(QenCompiler().WriteProject(dir.file("folder.qen").c_str(), sampleProject()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.qen"));
    EXPECT_FALSE(QenCompiler().WriteProject("", sampleProject()));

    // Counts the regular files directly in the folder. The directory folder.qen adds nothing, so
    // p.qen alone makes the expected 1, and a leftover temporary file would make it 2.
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "a temporary file was left behind";
}

TEST(ProjectFile, CorruptFilesNeverCrash)
{
    TempFolder dir;
    const std::string valid = [&] {
        QenCompiler().WriteProject(dir.file("valid.qen").c_str(), fullProject());
        return readAll(dir.file("valid.qen"));
    }();
    // Guards the cases built from this text: above 1000 bytes there are at least ten cuts at steps
    // of 97, and the remainder by its size further down has no zero divisor.
    ASSERT_GT(valid.size(), 1000u);

    // Each text breaks one rule of the format or stops early. For example, 99999999999 does not
    // fit a 32-bit int, 300 does not fit one byte, and "reserved3=1 2 3" gives three numbers for
    // an array of ten.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"header only", "QENPROJECT 1\n"},
        {"other magic", "QENPROJECT 2\nend project\n"},
        {"bad number", "QENPROJECT 1\nlocked=yes\nend project\n"},
        {"number out of range", "QENPROJECT 1\nlocked=99999999999\nend project\n"},
        {"unknown field", "QENPROJECT 1\ncolour=red\nend project\n"},
        {"unclosed block", "QENPROJECT 1\nbegin form\nname=x\n"},
        {"wrong end", "QENPROJECT 1\nbegin form\nend string\nend project\n"},
        {"short array", "QENPROJECT 1\nreserved3=1 2 3\nend project\n"},
        {"bad character", "QENPROJECT 1\nbegin form\nbegin menubar\nbegin menu\nbegin item\nshortcut=300\n"},
        {"trailing text", "QENPROJECT 1\nend project\nmore\n"},
        {"blanks only", "QENPROJECT 1\n" + std::string(2000, ' ')},
    };
    // A hundred forms opened inside one another and not one closed, to show that nesting ends in
    // an ordinary result.
    std::string deep = "QENPROJECT 1\n";
    for (int i = 0; i < 100; ++i)
        deep += "begin form\n";
    cases.push_back({"deep nesting", deep});
    for (std::size_t cut = 97; cut < valid.size(); cut += 97)
        cases.push_back({"truncated at " + std::to_string(cut), valid.substr(0, cut)});
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing case
    // comes back under the same name on the next run.
    std::mt19937 random(42);
    for (int i = 0; i < 20; ++i) {
        // The length runs from 0 to 2999, so an empty text is possible here too.
        std::string bytes(static_cast<std::size_t>(random() % 3000), '\0');
        for (auto& c : bytes)
            c = static_cast<char>(random());
        cases.push_back({"random " + std::to_string(i), bytes});
        // Five bytes at most change, and a change inside a text value can leave a valid project.
        // That is why the loop below does not demand a failure for these cases.
        std::string mangled = valid;
        for (int k = 0; k < 5; ++k)
            mangled[random() % mangled.size()] = static_cast<char>(random());
        cases.push_back({"mangled " + std::to_string(i), mangled});
    }

    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir.write("corrupt.qen", content);
        PalmProject project;
        ErrorInfo error;
        const bool ok = QenCompiler().ReadProject(path.c_str(), project, error);
        // Success is allowed, but a failure has to come with a message, the path of the file and a
        // record still at its initial values.
        if (!ok) {
            EXPECT_FALSE(error.message.empty());
            EXPECT_EQ(error.file, path);
            EXPECT_EQ(project, PalmProject{}) << "a failed read changed the record";
        }
        // A cut that drops just the final line feed leaves "end project" complete and may still be
        // read. With 1068 bytes, for instance, the cut at 1067 is such a case, so failure is
        // required for shorter cuts only.
        const bool endLineWhole = content.size() + 1 >= valid.size();
        if ((name.starts_with("truncated") && !endLineWhole) || name == "empty" || name == "header only") {
            EXPECT_FALSE(ok);
        }
    }

    PalmProject project;
    ErrorInfo error;
    // Three paths that cannot give a text: a missing file, a folder and a null pointer. Each has
    // to return false.
    EXPECT_FALSE(QenCompiler().ReadProject(dir.file("nothing-here.qen").c_str(), project, error));
    EXPECT_FALSE(QenCompiler().ReadProject(dir.path().c_str(), project, error));
    EXPECT_FALSE(QenCompiler().ReadProject(nullptr, project, error));
}

TEST(ProjectFile, TemplateFilledWithPlainTextReads)
{
    // A wizard's template after "%name%" and "%path%" were replaced with what the user typed.
    TempFolder dir;
    // Lines end in CR LF and the sourceFile line is indented. Neither the carriage return nor the
    // blanks may end up in a value, which the exact comparisons below would show.
    const std::string path = dir.write("t.qen",
        "QENPROJECT 1\r\n"
        "appName=My <App> & \"Co\"\r\n"
        "dbName=C:\\Palm\\apps\\new\r\n"
        "creatorId=MYAP\r\n"
        "  sourceFile=My App.qc\r\n"
        "begin form\r\n"
        "name=MainForm\r\n"
        "end form\r\n"
        "end project\r\n");
    const PalmProject p = readBack(path);
    EXPECT_EQ(p.appName, "My <App> & \"Co\"");
    // "\P" and "\a" start no escape and stay as typed; "\n" is a line feed by the format's rule.
    EXPECT_EQ(p.dbName, "C:\\Palm\\apps\new");
    EXPECT_EQ(p.sourceFiles, std::vector<std::string>{"My App.qc"});
    ASSERT_EQ(p.forms.size(), 1u);
    EXPECT_EQ(p.forms[0].name, "MainForm");
    // The template has no kind line, so 24 is what a form holds when the file says nothing about
    // it.
    EXPECT_EQ(p.forms[0].kind, 24);
}

TEST(ProjectFile, FindFile)
{
    TempFolder dir;
    dir.write("Src/Main.qc", "");
    // The project file is not created: FindFile is expected to need just the folder part of its
    // path.
    const std::string project = dir.file("app.qen");
    QenCompiler c;
    struct Case {
        std::string name;
        std::string expected;
    };
    // The second case expects the spelling found on disk, "Src/Main.qc", and not the one asked
    // for. The absolute path comes back unchanged although no such file was made here.
    const Case cases[] = {
        {"Src/Main.qc", dir.file("Src/Main.qc")},
        {"src/main.QC", dir.file("Src/Main.qc")},   // only the letter case differs
        {"src/missing.qc", dir.file("src/missing.qc")},  // missing: the joined path
        {"/abs/x.qc", "/abs/x.qc"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.FindFile(k.name.c_str(), project.c_str()), k.expected) << k.name;
}

}  // namespace
