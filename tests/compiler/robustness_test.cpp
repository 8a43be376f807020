/*
 * Throws broken and randomly altered texts at the quick parser and the symbol queries, to show
 * that they return whatever the text and offset are. Each text is both added as another file's
 * buffer and queried as the file being edited. What the queries answer is ignored.
 */
#include "qencompiler/compiler.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const char* kSource =
    "#include \"x.qc\"\nstruct S { int a; void m(int v); };\n"
    "void S.m(int v) { a = v; if (a > 1) { alert(\"x\"); } }\n"
    "handler Form.onopen() { S s; s.m(1); this.redraw(); }\n"
    "int f(int a, string b) { /* c */ return a; } // end\n";

// Every query at every offset of texts that are broken in many ways answers without crashing.
TEST(Robustness, QueriesOnBrokenTextsNeverCrash)
{
    // A fixed seed gives the same altered texts on each run, so a crash can be repeated.
    std::mt19937 random(7);
    // The two runs of 3000 opening characters would expose a parser that recurses once for each
    // level without a limit.
    std::vector<std::string> texts = {"", ".", "->", "(", ")", "}", "{", "\"", "'", "/*", "a.b.c.", "f(((", "x[", "handler",
                                      "struct", "enum {", "this.", std::string(3000, '{'), std::string(3000, '(')};
    const std::string alphabet = "ab. ->(){}[];,\"'/*\n\tstruct handler this ";
    for (int i = 0; i < 12; ++i) {
        std::string mangled = kSource;
        // The replacements are mostly characters and letters that matter to the syntax, which
        // upsets brackets, quotes and comments more often than random bytes would.
        for (int k = 0; k < 4; ++k)
            mangled[random() % mangled.size()] = alphabet[random() % alphabet.size()];
        texts.push_back(mangled);
        texts.push_back(std::string(kSource).substr(0, random() % std::char_traits<char>::length(kSource)));
    }
    QenSymParser db(false);
    // Symbols are shared between QenSymParser objects, so the test clears them here and again at
    // its end.
    db.Clear();
    db.AddRes("/nowhere/p.qen", {"Form"}, {"UIForm"});
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        QuickParseInfo info;
        EXPECT_TRUE(QenCompiler().QuickParse(text.c_str(), false, info));
        db.AddBuffer("/nowhere/other.qc", text, false);
        // Long texts are sampled: 3000 characters take 31 offsets at a step of 97, against 1001 at
        // a step of 3.
        const int step = text.size() > 500 ? 97 : 3;
        // Starts at -1 and may reach one past the end, so offsets outside the text are tried as
        // well.
        for (int offset = -1; offset <= static_cast<int>(text.size()) + 1; offset += step) {
            std::vector<SPSymbol> symbols;
            std::string decl, file;
            int line = 0;
            db.FindSyms("/nowhere/main.qc", text, offset, true, symbols);
            db.FindSymbolDecl("/nowhere/main.qc", text, offset, decl);
            db.FindMethodDecl("/nowhere/main.qc", text, offset, decl);
            db.FindDef("/nowhere/main.qc", text, offset, file, line);
        }
    }
    db.Clear();
}

}  // namespace
