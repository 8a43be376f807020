// The undo snapshot's two costs on a large project (50 forms of 40 controls each): a checkpoint
// after every edit converts the whole project, an undo rebuilds it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "qencompiler/compiler.h"
#include "bench/support/bench_projects.h"

namespace {

namespace fs = std::filesystem;

// The large project opened in a project service for the length of the run.
class OpenLargeProject {
public:
    OpenLargeProject() {
        SetProfileFolder(scratch_.Path() / "profile");
        const std::string path = (scratch_.Path() / "large.qen").string();
        QenCompiler().WriteProject(path.c_str(), benchsupport::LargeProjectRecord());
        studio_ = std::make_unique<CDevStudio>(fs::temp_directory_path());
        opened_ = studio_->OpenProject(path);
    }
    ~OpenLargeProject() { studio_.reset(); }
    bool Opened() const { return opened_; }
    CDevStudio& Studio() { return *studio_; }

private:
    benchsupport::ScratchFolder scratch_{"kovra-bench-editing-"};
    std::unique_ptr<CDevStudio> studio_;
    bool opened_ = false;
};

void BM_CheckPoint(benchmark::State& state) {
    OpenLargeProject large;
    if (!large.Opened()) {
        state.SkipWithError("the large project did not open");
        return;
    }
    for (auto _ : state) large.Studio().CheckPoint(0);
}
BENCHMARK(BM_CheckPoint)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state) {
    OpenLargeProject large;
    if (!large.Opened()) {
        state.SkipWithError("the large project did not open");
        return;
    }
    CDevStudio& studio = large.Studio();
    studio.CheckPoint(0);
    studio.CheckPoint(0);
    for (auto _ : state) {
        studio.Undo();
        state.PauseTiming();
        studio.Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
