// The regular-expression engine of find in files: RE2 over a block of lines against
// std::regex line by line (std::regex cannot treat "$" as a line end on a block portably).
#include <benchmark/benchmark.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "kovra/workbench/find/line_matcher.h"

namespace {

// The generator has a fixed seed, so every run searches the same text. A line has 4 to 11 words
// and ends in a newline, the last one too, which both searches rely on.
std::string MakeText(int lines) {
    static const char* words[] = {"int", "return", "UIForm", "onopen", "value", "count", "Handler", "x", "=", ";"};
    std::mt19937 random(7);
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int n = 4 + static_cast<int>(random() % 8);
        for (int w = 0; w < n; ++w) text += std::string(words[random() % 10]) + ' ';
        text += i % 997 == 0 ? "needle42;\n" : "\n";
    }
    return text;
}

const std::string& Text() {
    static const std::string text = MakeText(20000);
    return text;
}

void BM_Re2Block(benchmark::State& state) {
    workbench::LineMatcher matcher("need[a-z]+[0-9]+", true, true);
    for (auto _ : state) {
        matcher.SetBlock(Text());
        int found = 0;
        // After a match the search goes on from the start of the next line, so a line counts once
        // however often it matches, as in the line-by-line loop.
        for (std::size_t pos = 0; (pos = matcher.FindNext(pos)) != workbench::LineMatcher::npos; ++found)
            pos = Text().find('\n', pos) + 1;
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void BM_StdRegexLines(benchmark::State& state) {
    const std::regex expression("need[a-z]+[0-9]+", std::regex::extended);
    for (auto _ : state) {
        int found = 0;
        std::size_t start = 0;
        while (start < Text().size()) {
            const std::size_t end = Text().find('\n', start);
            // The range ends before the newline, so the expression sees one line's text alone.
            if (std::regex_search(Text().begin() + start, Text().begin() + end, expression)) ++found;
            start = end + 1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

}  // namespace

BENCHMARK(BM_Re2Block)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdRegexLines)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
