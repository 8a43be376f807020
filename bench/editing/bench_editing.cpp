// The undo snapshot's two costs on a large project (50 forms of 40 controls each): a checkpoint
// after every edit converts the whole project, an undo compares it with the snapshot and rebuilds
// what the step changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "kovra/model/core/defined.h"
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

// One undo of a user's drag: a control of the first form moved, as the form designer records it.
// The redo that brings the move back between undos is not measured.
void BM_Undo(benchmark::State& state) {
    OpenLargeProject large;
    if (!large.Opened()) {
        state.SkipWithError("the large project did not open");
        return;
    }
    CDevStudio& studio = large.Studio();
    studio.CheckPoint(0);
    constexpr int kDragged = 1001;  // the first control of the first form
    ui::Defined* control = studio.GetPtr(kDragged);
    if (!control) {
        state.SkipWithError("the control to drag is missing");
        return;
    }
    control->SetInt(ui::kPropX, control->GetProp(ui::kPropX).GetInt() + 8);
    studio.CheckPointMerge(kDragged);
    if (!studio.CanUndo()) {
        state.SkipWithError("the drag took no undo step");
        return;
    }
    for (auto _ : state) {
        studio.Undo();
        state.PauseTiming();
        studio.Redo();
        if (studio.CanRedo() || !studio.CanUndo()) state.SkipWithError("undo and redo did not take their steps");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
