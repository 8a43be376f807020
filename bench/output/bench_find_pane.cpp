// The Find In Files pane showing 300,000 result lines, handed to it as a search hands them on
// (batches of 500 lines through the pane's result sink), up to the pane painted with its last
// line in view. Needs a display (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <string>
#include <vector>

#include "kovra/workbench/output/find_pane_results.h"
#include "kovra/workbench/output/output_pane.h"
#include "kovra/workbench/output/output_sink.h"

namespace {

constexpr int kLines = 300000;
constexpr int kBatch = 500;

std::vector<std::vector<std::string>> ResultBatches() {
    std::vector<std::vector<std::string>> batches;
    for (int line = 0; line < kLines; line += kBatch) {
        std::vector<std::string> batch;
        for (int i = line; i < line + kBatch; ++i)
            batch.push_back("/home/user/projects/Sample/src/unit" + std::to_string(i % 97) + ".qc(" +
                            std::to_string(i + 1) + "):     total = total + value" + std::to_string(i) + ";");
        batches.push_back(std::move(batch));
    }
    return batches;
}

void BM_FindPaneShowsResults(benchmark::State& state) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 400));
    auto* pane = new workbench::OutputPane(frame, workbench::FindSink());
    frame->Show();
    const auto batches = ResultBatches();
    workbench::FindResultSink& results = workbench::FindPaneResults();
    for (auto _ : state) {
        state.PauseTiming();
        results.Clear();
        wxTheApp->ProcessPendingEvents();
        frame->Update();
        auto copies = batches;
        state.ResumeTiming();
        for (auto& batch : copies) {
            results.AppendLines(std::move(batch));
            wxTheApp->ProcessPendingEvents();
        }
        frame->Update();
        if (pane->GetLineCount() != kLines + 1) state.SkipWithError("the pane lost lines");
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
BENCHMARK(BM_FindPaneShowsResults)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
