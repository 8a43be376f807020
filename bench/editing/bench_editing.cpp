// The undo snapshot's two costs on a large project (50 forms of 40 controls each): a checkpoint
// after every edit converts the whole project, an undo rebuilds it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "qencompiler/compiler.h"

namespace {

namespace fs = std::filesystem;

PalmProject LargeRecord() {
    PalmProject p;
    p.appName = "large";
    p.dbName = "LargeDB";
    p.creatorId = "LrGe";
    p.version = "1.0";
    p.outputFile = "large.prc";
    // Labels, fields and buttons in turn, so that the snapshot meets more than one kind.
    static constexpr struct {
        int kind;
        const char* typeName;
        const char* prefix;
    } kKinds[] = {{1, "UILabel", "label"}, {2, "UIField", "field"}, {3, "UIButton", "button"}};
    int id = 1000;
    for (int f = 0; f < 50; ++f) {
        FormRecord form;
        form.name = "form" + std::to_string(f);
        form.typeName = "UIForm";
        form.id = id++;
        form.width = 160;
        form.height = 160;
        form.text = "Form " + std::to_string(f);
        for (int c = 0; c < 40; ++c) {
            const auto& kind = kKinds[c % 3];
            ControlRecord control;
            control.kind = kind.kind;
            control.typeName = kind.typeName;
            control.id = id++;
            control.name = kind.prefix + std::to_string(control.id);
            control.x = (c % 4) * 40;
            control.y = (c / 4) * 14;
            control.width = 36;
            control.height = 12;
            control.text = "C" + std::to_string(c);
            form.controls.push_back(control);
        }
        p.forms.push_back(std::move(form));
        p.sourceFiles.push_back("form" + std::to_string(f) + ".qc");
    }
    return p;
}

// The large project opened in a project service for the length of the run.
class OpenLargeProject {
public:
    OpenLargeProject() {
        folder_ = fs::temp_directory_path() / ("kovra-bench-editing-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        SetProfileFolder(folder_ / "profile");
        const std::string path = (folder_ / "large.qen").string();
        QenCompiler().WriteProject(path.c_str(), LargeRecord());
        studio_ = std::make_unique<CDevStudio>(fs::temp_directory_path());
        opened_ = studio_->OpenProject(path);
    }
    ~OpenLargeProject() {
        studio_.reset();
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(folder_, ec);
    }
    bool Opened() const { return opened_; }
    CDevStudio& Studio() { return *studio_; }

private:
    fs::path folder_;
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
