// The time from nothing to a shown, painted main window with the sample project open, beside
// the time of a bare wx frame that shows one pane: what the frame's own work costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/frame/main_frame.h"
#include "start_probe.h"

namespace {

namespace fs = std::filesystem;

// No message box may wait for a click during a measurement.
class QuietPrompts : public studio::Prompts {
public:
    void Show(const std::string&, studio::MessageKind) override {}
    int Ask(const std::string&, studio::Buttons) override { return studio::kAnswerNo; }
};

// Returns the path of the sample project, creating it through the first wizard found if the file
// is not there yet. The new project is closed again, so that the benchmark's loop starts with an
// open from disk.
fs::path SampleProject(CDevStudio& studio, const fs::path& folder) {
    const fs::path project = folder / "Sample" / "Sample.qen";
    if (!fs::exists(project)) {
        studio.GetWizard().DiscoverWizards();
        studio.GetWizard().SelectWizard(0);
        studio.ProjectNew("Sample", folder.string());
        studio.ProjectClose(false);
    }
    return project;
}

void BM_MainFrameWithSampleProject(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("kovra-bench-startup-" + std::to_string(::getpid()));
    // Set before the studio is made, so that whatever it reads from the profile comes from this
    // run's own folder.
    SetProfileFolder(folder / "config");
    CDevStudio studio(KOVRA_STAGE_DIR);
    studio.CreateOptions();
    const fs::path project = SampleProject(studio, folder);
    studio.GetOptions()->SetBool(kOptAutoEmulatorUpload, false);
    QuietPrompts prompts;
    for (auto _ : state) {
        workbench::FrameSetup setup;
        setup.studio = &studio;
        setup.prompts = &prompts;
        // The frame is new in each round, while the studio and the prompts it points to are shared
        // by all rounds and outlive it.
        auto* frame = new workbench::CMainFrame(std::move(setup));
        studio.OpenProject(project.string());
        startbench::ShowAndWait(frame);
        state.PauseTiming();
        studio.ProjectClose(false);
        frame->CloseFrame(true);
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        // The events are drained and an idle pass run with the timer paused, so that leftovers of
        // this frame do not count towards the next.
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}

void BM_BareFrameWithOnePane(benchmark::State& state) {
    for (auto _ : state) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1200, 800));
        auto* manager = new wxAuiManager(frame);
        manager->AddPane(new wxTextCtrl(frame, wxID_ANY, "pane", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE),
                         wxAuiPaneInfo().CenterPane());
        manager->Update();
        startbench::ShowAndWait(frame);
        state.PauseTiming();
        // The manager is detached and deleted while the frame still exists, as it holds a pointer
        // to it.
        manager->UnInit();
        delete manager;
        frame->Destroy();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        // Destroy only queues a top-level window for deletion; wx deletes it in idle processing.
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
}

// Real time, because ShowAndWait sleeps between events and processor time would miss that.
BENCHMARK(BM_MainFrameWithSampleProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_BareFrameWithOnePane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark's own flags out of argv before wx parses the command line in OnInit.
    benchmark::Initialize(&argc, argv);
    designers::RegisterDesignerBars();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    wxEventLoop loop;
    // The application's OnRun is not called here, so no loop would be active. Pending and Dispatch
    // work on the active loop; without one, ShowAndWait would see no events and run to its time
    // limit.
    wxEventLoopBase::SetActive(&loop);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
