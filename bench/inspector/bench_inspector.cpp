// Selecting another control on a large project (50 forms of 40 controls each), as the form
// designer announces it: the inspector rebuilds its grid and both trees select the object.
// Needs a display (run it under xvfb-run -a).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "bench/support/bench_projects.h"
#include "bench/support/wx_bench_main.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "qencompiler/compiler.h"

namespace {

namespace fs = std::filesystem;

// The three bars in a frame over the large project, for the length of the run.
class LargeProjectBars {
public:
    // The bars are registered before the project opens and the trees are shown, and the whole
    // setup runs outside the measured loop. The frame is the parent of the bars and deletes them,
    // so they are held as plain pointers.
    LargeProjectBars() {
        SetProfileFolder(scratch_.Path() / "profile");
        const std::string path = (scratch_.Path() / "large.qen").string();
        QenCompiler().WriteProject(path.c_str(), benchsupport::LargeProjectRecord());
        studio_ = std::make_unique<CDevStudio>(fs::temp_directory_path());
        frame_ = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 700));
        resources_ = new designers::CProjectResourceBar(frame_);
        sources_ = new designers::CProjectSourceBar(frame_);
        inspector_ = new designers::CPropertiesViewBar(frame_);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        // The casts give the braced list one element type; three different pointer types would not
        // compile here.
        for (wxWindow* bar : {static_cast<wxWindow*>(resources_), static_cast<wxWindow*>(sources_),
                              static_cast<wxWindow*>(inspector_)})
            sizer->Add(bar, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        ide::bars::Register(resources_);
        ide::bars::Register(sources_);
        ide::bars::Register(inspector_);
        opened_ = studio_->OpenProject(path);
        frame_->Show();
        ide::ShowProjectTrees();
        if (opened_) {
            const auto& forms = studio_->GetCurrentProject()->FormsFolder()->Children();
            // Takes the form in the middle, index 25 of 50, and its first and last controls, so
            // both selections fall on the same form. The form must have controls, since front()
            // and back() are not defined on an empty list.
            const auto& controls = forms[forms.size() / 2]->Children();
            first_ = controls.front()->Id();
            second_ = controls.back()->Id();
        }
    }
    // The registry lets go of the bars before they are deleted. The frame's deletion is put off
    // until the pending events are handled, and the project service goes last, after the bars that
    // show its project.
    ~LargeProjectBars() {
        ide::ClearRegistry();
        frame_->Destroy();
        wxTheApp->ProcessPendingEvents();
        studio_.reset();
    }
    // The ids start at 0 and are set only after a successful open, so 0 stands for a control that
    // was not found.
    bool Opened() const { return opened_ && first_ != 0 && second_ != 0; }
    int First() const { return first_; }
    int Second() const { return second_; }
    int Inspected() const { return inspector_->GetObjectId(); }

private:
    // As the first member it is built before the constructor's body needs the path, and destroyed
    // after all the others.
    benchsupport::ScratchFolder scratch_{"kovra-bench-inspector-"};
    std::unique_ptr<CDevStudio> studio_;
    wxFrame* frame_ = nullptr;
    designers::CProjectResourceBar* resources_ = nullptr;
    designers::CProjectSourceBar* sources_ = nullptr;
    designers::CPropertiesViewBar* inspector_ = nullptr;
    bool opened_ = false;
    int first_ = 0;
    int second_ = 0;
};

// The selection alternates between two controls, starting with the last one on the form, so each
// round selects a control other than the one selected just before. Selecting the same one again
// could leave the bars with nothing to change.
void BM_SelectAnotherControl(benchmark::State& state) {
    LargeProjectBars bars;
    if (!bars.Opened()) {
        state.SkipWithError("the large project did not open");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        ide::NotifyObjectSelected(flip ? bars.First() : bars.Second(), ide::kFormDesignerBar);
        flip = !flip;
    }
    // Checks after the timing that the announcements reached the inspector. Either id will do,
    // because which control came last depends on whether the number of iterations was odd or even:
    // after 1 it is the second, after 2 the first.
    if (bars.Inspected() != bars.First() && bars.Inspected() != bars.Second()) state.SkipWithError("nothing was inspected");
}
BENCHMARK(BM_SelectAnotherControl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWxBenchmarks(argc, argv); }
