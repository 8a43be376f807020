// Open, modified test and close of a large project (50 forms of 40 controls each), and the
// modified test alone, which runs each time a close asks whether to save; and the refresh of the
// symbol database over a project of many sources.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "qencompiler/compiler.h"
#include "bench/support/bench_projects.h"

namespace {

namespace fs = std::filesystem;

// A project folder with the large project, written once per run.
class LargeProject {
public:
    LargeProject() {
        SetProfileFolder(scratch_.Path() / "profile");
        path_ = (scratch_.Path() / "large.qen").string();
        QenCompiler().WriteProject(path_.c_str(), benchsupport::LargeProjectRecord());
    }
    const std::string& Path() const { return path_; }

private:
    benchsupport::ScratchFolder scratch_{"kovra-bench-project-"};
    std::string path_;
};

LargeProject& Project() {
    static LargeProject project;
    return project;
}

void BM_OpenModifiedTestClose(benchmark::State& state) {
    CDevStudio studio(fs::temp_directory_path());
    for (auto _ : state) {
        if (!studio.OpenProject(Project().Path())) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(studio.IsProjectModified());
        benchmark::DoNotOptimize(studio.ProjectClose(false));
    }
}
BENCHMARK(BM_OpenModifiedTestClose)->Unit(benchmark::kMillisecond);

void BM_ModifiedTest(benchmark::State& state) {
    CDevStudio studio(fs::temp_directory_path());
    if (!studio.OpenProject(Project().Path()) || !studio.ProjectSave()) state.SkipWithError("open failed");
    for (auto _ : state) benchmark::DoNotOptimize(studio.IsProjectModified());
    studio.ProjectClose(false);
}
BENCHMARK(BM_ModifiedTest)->Unit(benchmark::kMillisecond);

// A project of 100 source files of 1,000 lines each, written once per run.
class SourceHeavyProject {
public:
    SourceHeavyProject() {
        SetProfileFolder(scratch_.Path() / "profile");
        PalmProject record = benchsupport::LargeProjectRecord(5, 40);
        record.sourceFiles.clear();
        for (int i = 0; i < 100; ++i) {
            const std::string name = "source" + std::to_string(i) + ".qc";
            std::ofstream(scratch_.Path() / name) << benchsupport::SourceText(1000, i);
            record.sourceFiles.push_back(name);
        }
        path_ = (scratch_.Path() / "sources.qen").string();
        QenCompiler().WriteProject(path_.c_str(), record);
    }
    const std::string& Path() const { return path_; }

private:
    benchsupport::ScratchFolder scratch_{"kovra-bench-sources-"};
    std::string path_;
};

// The idle-time refresh of the symbol database, which runs on the user-interface thread.
void BM_RefreshSymbols100Files(benchmark::State& state) {
    static SourceHeavyProject sources;
    CDevStudio studio(fs::temp_directory_path());
    if (!studio.OpenProject(sources.Path())) state.SkipWithError("open failed");
    for (auto _ : state) studio.RefreshSymbols();
    studio.ProjectClose(false);
}
BENCHMARK(BM_RefreshSymbols100Files)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
