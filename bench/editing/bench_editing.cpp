// The undo snapshot's two costs on a large project (50 forms of 40 controls each): a checkpoint
// after every edit converts the project but for the forms unchanged since the last checkpoint,
// an undo compares the project with the snapshot and rebuilds what the step changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kovra/model/core/defined.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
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

// The checkpoint that follows a user's edit: one control moved, on another form each time, so
// that no step merges into the last and every form in turn is the one converted again; the other
// forms are unchanged since the last checkpoint. Each iteration adds an undo step and, once the
// list is full, lets the oldest go, as a long session of edits does.
void BM_CheckPoint(benchmark::State& state) {
    OpenLargeProject large;
    if (!large.Opened()) {
        state.SkipWithError("the large project did not open");
        return;
    }
    CDevStudio& studio = large.Studio();
    std::vector<int> firstControls;
    for (const auto& form : std::as_const(*studio.GetCurrentProject()->FormsFolder()).Children())
        if (!form->Children().empty()) firstControls.push_back(std::as_const(*form->Children().front()).Id());
    if (firstControls.empty()) {
        state.SkipWithError("the project has no controls");
        return;
    }
    studio.CheckPoint(0);
    std::size_t next = 0;
    int delta = 1;
    for (auto _ : state) {
        ui::Defined* control = studio.GetPtr(firstControls[next]);
        control->SetInt(ui::kPropX, std::as_const(*control).GetProp(ui::kPropX).GetInt() + delta);
        studio.CheckPoint(firstControls[next]);
        if (++next == firstControls.size()) {
            next = 0;
            delta = -delta;
        }
    }
    if (studio.UndoCount() < 2) state.SkipWithError("the edits took no undo step");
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
