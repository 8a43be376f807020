// One save and reopen of a large project: model -> record -> project file -> record -> model.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <qencompiler/compiler.h>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"

namespace {

// Times the conversion between the project model and a PalmProject record, first each way in
// memory and then both ways with the project file written and read in between. FillProject builds
// the same model of forms and controls for all three benchmarks, each of which calls ui::ResetIds
// before it. Building that source model lies outside the timed loops, and each reopened model is
// destroyed with the timer paused.
constexpr int kForms = 50;
constexpr int kControlsPerForm = 40;
// The fourteen control kinds by type code, used in turn.
constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20};

void FillProject(project& p) {
    for (int f = 0; f < kForms; ++f) {
        auto form = ui::OwnedCast<PALM::Form>(ui::CreateByClassName("PALM::Form"));
        for (int c = 0; c < kControlsPerForm; ++c) {
            // With 40 controls the 14 kinds come round twice and then run up to index 11, so codes
            // 1 to 12 appear three times on a form and codes 13 and 20 twice.
            auto control = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(kKinds[c % std::size(kKinds)]));
            // Both coordinates wrap at 150: control 22 gets x = 154 % 150 = 4 and y = 286 % 150 =
            // 136.
            control->SetInt(ui::kPropX, (c * 7) % 150);
            control->SetInt(ui::kPropY, (c * 13) % 150);
            form->AddChild(std::move(control));
        }
        p.FormsFolder()->AddChild(std::move(form));
    }
}

// The conversion alone, each way.
void BM_ModelToRecord(benchmark::State& state) {
    ui::ResetIds();
    project source;
    FillProject(source);
    for (auto _ : state) {
        PalmProject written;
        source.ToPalmProject(written);
        benchmark::DoNotOptimize(written.forms.data());
    }
}

void BM_RecordToModel(benchmark::State& state) {
    ui::ResetIds();
    PalmProject rec;
    {
        // The source model ends with this block, so only the record is left while the loop runs.
        project source;
        FillProject(source);
        source.ToPalmProject(rec);
    }
    for (auto _ : state) {
        auto reopened = std::make_unique<project>();
        reopened->FromPalmProject(rec);
        state.PauseTiming();  // tearing the model down is no part of reading it
        reopened.reset();
        state.ResumeTiming();
    }
}

// The whole round trip of one save and reopen.
void BM_ProjectSaveAndReopen(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bench_record_" + std::to_string(::getpid()) + ".qen");
    QenCompiler compiler;
    ui::ResetIds();
    project source;
    FillProject(source);

    for (auto _ : state) {
        PalmProject written;
        source.ToPalmProject(written);
        if (!compiler.WriteProject(file.c_str(), written)) state.SkipWithError("project file not written");
        PalmProject read;
        ErrorInfo error;
        if (!compiler.ReadProject(file.c_str(), read, error)) state.SkipWithError("project file not read");
        auto reopened = std::make_unique<project>();
        reopened->FromPalmProject(read);
        // Only the model's teardown is left out: both records are freed at the end of the loop
        // body, after the timer has resumed.
        state.PauseTiming();
        reopened.reset();
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

BENCHMARK(BM_ModelToRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordToModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectSaveAndReopen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
