// The Find In Files pane showing 300,000 results as in the program: the search worker finds them
// in files on its own thread and hands them on in batches through the application's CallAfter
// to the Output bar's Find In Files pane, up to the pane painted with its last line in view.
// Wall time from the search's start to that paint (the user's wait). Needs a display (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>


#include "bench/support/bench_projects.h"
#include "kovra/workbench/find/find_in_files_worker.h"
#include "kovra/workbench/output/find_pane_results.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 300;
constexpr int kLinesPerFile = 1000;
constexpr int kResults = kFiles * kLinesPerFile;

// A project's worth of sources in which every line holds the searched word once.
class SourceTree {
public:
    SourceTree() {
        for (int file = 0; file < kFiles; ++file) {
            std::ofstream out(Folder() / ("unit" + std::to_string(file) + ".qc"));
            for (int line = 0; line < kLinesPerFile; ++line)
                out << "    total = total + value" << line << ";  // step " << file << "\n";
        }
    }
    const fs::path& Folder() const { return scratch_.Path(); }

private:
    benchsupport::ScratchFolder scratch_{"bench_find_pane."};
};

void BM_FindPaneShowsResults(benchmark::State& state) {
    const SourceTree tree;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 400));
    auto* bar = new workbench::COutputBar(frame);
    bar->ShowTab(workbench::COutputBar::kFindTab);
    bar->RestoreStreams();  // the benchmark's report goes to the terminal, not the Build pane
    workbench::OutputPane* pane = bar->FindPane();
    frame->Show();
    workbench::FindRequest request;
    request.text = "value";
    request.types = "*.qc";
    request.folder = tree.Folder().string();
    request.flags = workbench::FindRequest::kSubFolders | workbench::FindRequest::kMatchCase;
    // The search's own lines: "Searching for ...", the results, the count, and the empty last line.
    const int shownLines = kResults + 3;
    for (auto _ : state) {
        state.PauseTiming();
        workbench::FindPaneResults().Clear();
        wxTheApp->ProcessPendingEvents();
        frame->Update();
        bool finished = false;
        workbench::FindInFilesWorker worker;
        worker.SetOnFinished([&finished] { finished = true; });
        state.ResumeTiming();
        worker.Start(request, workbench::FindPaneResults());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((!finished || pane->GetLineCount() < shownLines) && std::chrono::steady_clock::now() < deadline) {
            wxTheApp->ProcessPendingEvents();
            std::this_thread::yield();
        }
        frame->Update();
        state.PauseTiming();
        worker.Shutdown();
        if (pane->GetLineCount() != shownLines) state.SkipWithError("the pane lost results");
        state.ResumeTiming();
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
BENCHMARK(BM_FindPaneShowsResults)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
