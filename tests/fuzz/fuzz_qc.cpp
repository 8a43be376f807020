// The .qc parsers: the strict parse a build compiles through, the tolerant parse, the quick
// parse of the source outline and the symbol database's parse with completion queries at a few
// places of the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parser.h"
#include "qencompiler/compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    qc::parse(text, qc::ParseMode::Strict);
    qc::parse(text, qc::ParseMode::Tolerant);
    QuickParseInfo info;
    QenCompiler().QuickParse(text.c_str(), false, info);

    QenSymParser symbols(false);
    const std::string file = "/fuzz/input.qc";
    symbols.AddBuffer(file, text, false);
    for (const std::size_t at : {std::size_t{0}, size / 2, size}) {
        const int offset = static_cast<int>(at);
        std::vector<SPSymbol> found;
        symbols.FindSyms(file, text, offset, true, found);
        std::string declaration;
        symbols.FindSymbolDecl(file, text, offset, declaration);
        symbols.FindMethodDecl(file, text, offset, declaration);
        std::string where;
        int line = 0;
        symbols.FindDef(file, text, offset, where, line);
    }
    return 0;
}
