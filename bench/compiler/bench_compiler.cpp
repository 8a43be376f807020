// Quick parse of a large source file and filling the symbol database from a large project.
#include "qencompiler/compiler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A source text of about `lines` lines: structs, globals, member functions and handlers.
std::string sourceText(int lines, int seed)
{
    std::string text;
    int written = 0;
    for (int block = 0; written < lines; ++block) {
        const std::string n = std::to_string(seed) + "_" + std::to_string(block);
        text += "struct Item" + n + " {\n    int value;\n    string label;\n    void update(int v);\n};\n";
        text += "int counter" + n + " = 0;\n";
        text += "void Item" + n + ".update(int v) {\n    value = v;\n    if (v > 10) {\n        label = \"big\";\n    }\n}\n";
        text += "handler Form" + n + ".onopen() {\n    Item" + n + " item;\n    item.update(counter" + n + ");\n}\n";
        text += "int compute" + n + "(int a, int b) {\n    // add them\n    return a + b * 2;\n}\n";
        written += 21;
    }
    return text;
}

void BM_QuickParse10000Lines(benchmark::State& state)
{
    const std::string text = sourceText(10000, 0);
    for (auto _ : state) {
        QuickParseInfo info;
        QenCompiler().QuickParse(text.c_str(), false, info);
        benchmark::DoNotOptimize(info.entries.data());
    }
}
BENCHMARK(BM_QuickParse10000Lines)->Unit(benchmark::kMillisecond);

void BM_FillSymbols100Files(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qencompiler-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    std::vector<std::string> files;
    for (int i = 0; i < 100; ++i) {
        files.push_back((folder / ("source" + std::to_string(i) + ".qc")).string());
        std::ofstream(files.back()) << sourceText(1000, i);
    }
    for (auto _ : state) {
        QenSymParser db(false);
        db.Clear();
        for (const auto& f : files)
            db.AddFile(f, true);
    }
    QenSymParser(false).Clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FillSymbols100Files)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
