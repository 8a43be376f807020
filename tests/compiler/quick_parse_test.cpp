/*
 * Runs the quick parser over short source texts and compares its list of entries, each with an
 * owner, a name, a kind and a line, with a list written by hand. The texts range from a complete
 * template to code that breaks off in the middle of a function. The quickParse() helper also
 * expects success from each text it is given, broken ones included.
 */
#include "qencompiler/compiler.h"

#include <gtest/gtest.h>

namespace {

QuickParseInfo quickParse(const std::string& text)
{
    QuickParseInfo info;
    EXPECT_TRUE(QenCompiler().QuickParse(text.c_str(), false, info));
    return info;
}

// The gadget file template of the add-file dialog.
const char* kGadgetTemplate =
    "// gadget declaration\n\nstruct myGadget {\n\t// A UIGadget must always be the first member of a gadget\n"
    "\tUIGadget gadget;\n\n\t// default event handlers\n\tvoid onopen();\n\tvoid ondraw();\n};\n\n\n"
    "void myGadget.onopen() {\n\t// todo: provide customized code for initialization\n}\n\n"
    "void myGadget.ondraw() {\n\t// todo: provide customized drawing code\n}\n\n";

TEST(QuickParse, GadgetTemplate)
{
    const QuickParseInfo info = quickParse(kGadgetTemplate);
    const std::vector<QuickParseEntry> expected = {
        {"myGadget", "myGadget", kQpStruct, 3},
        {"myGadget", "onopen", kQpMember, 13},
        {"myGadget", "ondraw", kQpMember, 17},
    };
    EXPECT_EQ(info.entries, expected);
    ASSERT_EQ(info.structs.size(), 1u);
    EXPECT_EQ(info.structs[0].name, "myGadget");
    EXPECT_EQ(info.structs[0].methods, (std::vector<std::string>{"onopen", "ondraw"}));
}

TEST(QuickParse, SourceTemplateAndEmptyText)
{
    // A text with nothing to list is still a success with no entries; a null pointer is the case
    // that returns false.
    EXPECT_TRUE(quickParse("// source file\n").entries.empty());
    EXPECT_TRUE(quickParse("").entries.empty());
    QuickParseInfo info;
    EXPECT_FALSE(QenCompiler().QuickParse(nullptr, false, info));
}

TEST(QuickParse, EveryKind)
{
    const std::string text =
        "#include \"util.qc\"\n"           // 1
        "library \"mathlib\"\n"            // 2
        "struct Point {\n"                 // 3
        "    int x;\n"
        "    void move(int dx);\n"
        "};\n"
        "enum Mode { off, on };\n"         // 7
        "enum { first, second };\n"        // 8
        "int counter = 3;\n"               // 9
        "void Point.move(int dx) {\n"      // 10
        "    x = x + dx;\n"
        "}\n"
        "handler MainForm.onopen() {\n"    // 13
        "}\n"
        "int prototype(int a);\n"          // 15: a prototype is not listed
        "int main() {\n"                   // 16
        "    return 0;\n"
        "}\n";
    // A named enum gives one entry under its own name, so "off" and "on" are missing, while an
    // unnamed one gives an entry for each constant. The owner is the name before the dot, the
    // struct's own name for a struct, and empty elsewhere. Entries follow the order of the text.
    const std::vector<QuickParseEntry> expected = {
        {"", "util.qc", kQpInclude, 1},
        {"", "mathlib", kQpInclude, 2},
        {"Point", "Point", kQpStruct, 3},
        {"", "Mode", kQpEnum, 7},
        {"", "first", kQpEnum, 8},
        {"", "second", kQpEnum, 8},
        {"", "counter", kQpVariable, 9},
        {"Point", "move", kQpMember, 10},
        {"MainForm", "onopen", kQpHandler, 13},
        {"", "main", kQpFunction, 16},
    };
    EXPECT_EQ(quickParse(text).entries, expected);
}

TEST(QuickParse, BrokenTextStillListsWhatParses)
{
    // The unterminated string has to end with its line. If it ran on, it would swallow the brace
    // that closes second() and the handler after it. In the same way the open parenthesis in the
    // garbage line must not hide second().
    const std::string text =
        "void first() {\n"
        "}\n"
        "@@ garbage here (\n"
        "void second() {\n"
        "    alert(\"unterminated);\n"
        "}\n"
        "handler Form1.onopen() {\n"
        "}\n"
        "void unfinished() {\n"
        "    int x = 1;\n";
    const QuickParseInfo info = quickParse(text);
    std::vector<std::string> names;
    for (const auto& e : info.entries)
        names.push_back(e.name);
    // The function still being typed at the end is listed too.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "onopen", "unfinished"}));
}

}  // namespace
