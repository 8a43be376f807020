// What an idle Kovra costs: 100 idle passes with one bar focused, each pass asking the focused
// bar what the Edit commands' update handlers ask (can it copy, can it paste), over a project
// whose form holds 202 controls, all of them on the clipboard. Reports the clipboard reads and
// the CPU time of the 100 passes. Needs a display (run it under xvfb-run -a).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "bench/support/bench_projects.h"
#include "bench/support/wx_bench_main.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/menu/menu_designer_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "qencompiler/compiler.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPasses = 100;

// Processor time of the whole process, all its threads together, in seconds; time spent waiting is
// not in it. Only the difference between two calls is of use.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The bars in a frame over a project of one form with 202 controls, every control copied.
class IdleBars {
public:
    // The order matters: the project file is written before it is opened, and the bars are
    // registered before the project opens and the trees are shown. The bars are children of the
    // frame, which deletes them, so the class keeps plain pointers to them.
    IdleBars() {
        SetProfileFolder(scratch_.Path() / "profile");
        const std::string path = (scratch_.Path() / "idle.qen").string();
        QenCompiler().WriteProject(path.c_str(), benchsupport::LargeProjectRecord(1, 202));
        studio_ = std::make_unique<CDevStudio>(fs::temp_directory_path());
        frame_ = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 700));
        form_ = new designers::CFormDesignerBar(frame_);
        menus_ = new designers::CMenuDesignerBar(frame_);
        resources_ = new designers::CProjectResourceBar(frame_);
        inspector_ = new designers::CPropertiesViewBar(frame_);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* bar : Windows()) sizer->Add(bar, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        for (ide::ControlBar* bar : Bars()) ide::bars::Register(bar);
        CObjectClipboard::Init(frame_);
        opened_ = studio_->OpenProject(path);
        frame_->Show();
        ide::ShowProjectTrees();
        // Without a project there is no form to show or copy. The object is still whole enough to
        // be destroyed, and the caller learns of the failure from Opened().
        if (!opened_) return;
        const auto& form = studio_->GetCurrentProject()->FormsFolder()->Children().front();
        form_->ShowObject(form->Id());
        // Copy works on the selection, so the form is shown and everything on it selected first.
        // The events this queues are handled here, before any pass is measured.
        form_->SelectAll();
        form_->Copy();
        wxTheApp->ProcessPendingEvents();
    }
    // The registry is emptied while the bars still exist, so it is not left with pointers to
    // deleted ones. Destroy() only schedules a top-level window for deletion; handling the pending
    // events carries it out, and so the bars are gone before the project service is.
    ~IdleBars() {
        ide::ClearRegistry();
        frame_->Destroy();
        wxTheApp->ProcessPendingEvents();
        studio_.reset();
    }
    bool Opened() const { return opened_; }
    // Lists the bars in the same order as Bars(), so one index picks the same bar from both. The
    // benchmark's argument is that index.
    std::vector<wxWindow*> Windows() const { return {form_, menus_, resources_, inspector_}; }
    std::vector<ide::ControlBar*> Bars() const { return {form_, menus_, resources_, inspector_}; }

private:
    // Declared first, so the folder exists before the constructor's body writes to it and is
    // removed last, after the project service.
    benchsupport::ScratchFolder scratch_{"kovra-bench-idle-"};
    std::unique_ptr<CDevStudio> studio_;
    wxFrame* frame_ = nullptr;
    designers::CFormDesignerBar* form_ = nullptr;
    designers::CMenuDesignerBar* menus_ = nullptr;
    designers::CProjectResourceBar* resources_ = nullptr;
    designers::CPropertiesViewBar* inspector_ = nullptr;
    bool opened_ = false;
};

// index: 0 form designer, 1 menu designer, 2 resource tree, 3 inspector.
void BM_HundredIdlePasses(benchmark::State& state) {
    IdleBars bars;
    if (!bars.Opened()) {
        state.SkipWithError("the project did not open");
        return;
    }
    const auto index = static_cast<std::size_t>(state.range(0));
    wxWindow* window = bars.Windows()[index];
    ide::ControlBar* bar = bars.Bars()[index];
    window->SetFocus();
    double cpu = 0;
    unsigned long reads = 0;
    bool answers = false;
    for (auto _ : state) {
        const unsigned long readsBefore = CObjectClipboard::ReadCount();
        const double cpuBefore = CpuSeconds();
        for (int pass = 0; pass < kPasses; ++pass) {
            // Folding the answers into one flag that is used after the loop keeps them from
            // counting as unused; its final value means nothing.
            answers ^= bar->CanCopy();
            answers ^= bar->CanPaste();
            wxTheApp->ProcessIdle();
        }
        cpu += CpuSeconds() - cpuBefore;
        reads += CObjectClipboard::ReadCount() - readsBefore;
    }
    benchmark::DoNotOptimize(answers);
    const double runs = static_cast<double>(state.iterations());
    // The sums cover all iterations, so dividing gives the figure for one round of 100 passes: 600
    // reads over 3 iterations are reported as 200.
    state.counters["clipboard_reads"] = static_cast<double>(reads) / runs;
    state.counters["cpu_ms"] = cpu * 1000.0 / runs;
}
// The range must match the lists of bars: 0 to 3 for four entries.
BENCHMARK(BM_HundredIdlePasses)->DenseRange(0, 3)->ArgName("bar")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWxBenchmarks(argc, argv); }
