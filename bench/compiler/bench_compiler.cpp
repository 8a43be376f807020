// Quick parse of a large source file and filling the symbol database from a large project.
#include "qencompiler/compiler.h"
#include "bench/support/bench_projects.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_QuickParse10000Lines(benchmark::State& state)
{
    const std::string text = benchsupport::SourceText(10000, 0);
    for (auto _ : state) {
        QuickParseInfo info;
        QenCompiler().QuickParse(text.c_str(), false, info);
        benchmark::DoNotOptimize(info.entries.data());
    }
}
BENCHMARK(BM_QuickParse10000Lines)->Unit(benchmark::kMillisecond);

void BM_FillSymbols100Files(benchmark::State& state)
{
    const benchsupport::ScratchFolder scratch("qencompiler-bench-");
    const std::filesystem::path& folder = scratch.Path();
    std::vector<std::string> files;
    for (int i = 0; i < 100; ++i) {
        files.push_back((folder / ("source" + std::to_string(i) + ".qc")).string());
        std::ofstream(files.back()) << benchsupport::SourceText(1000, i);
    }
    for (auto _ : state) {
        QenSymParser db(false);
        // Cleared twice: a refill reuses the parses of files whose bytes did not change, and this
        // measures the first fill after a project opens, every file parsed (the idle refresh of
        // unchanged files is bench_project's).
        db.Clear();
        db.Clear();
        for (const auto& f : files)
            db.AddFile(f, true);
    }
    QenSymParser(false).Clear();
}
BENCHMARK(BM_FillSymbols100Files)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
