// Open, modified test and close of a large project (50 forms of 40 controls each), and the
// modified test alone, which runs each time a close asks whether to save.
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
            ControlRecord control;
            control.kind = 3;
            control.typeName = "UIButton";
            control.id = id++;
            control.name = "button" + std::to_string(control.id);
            control.x = (c % 4) * 40;
            control.y = (c / 4) * 14;
            control.width = 36;
            control.height = 12;
            control.text = "B" + std::to_string(c);
            form.controls.push_back(control);
        }
        p.forms.push_back(std::move(form));
        p.sourceFiles.push_back("form" + std::to_string(f) + ".qc");
    }
    return p;
}

// A project folder with the large project, written once per run.
class LargeProject {
public:
    LargeProject() {
        folder_ = fs::temp_directory_path() / ("kovra-bench-project-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        SetProfileFolder(folder_ / "profile");
        path_ = (folder_ / "large.qen").string();
        QenCompiler().WriteProject(path_.c_str(), LargeRecord());
    }
    ~LargeProject() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(folder_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    fs::path folder_;
    std::string path_;
};

LargeProject& Project() {
    static LargeProject project;
    return project;
}

void BM_OpenModifiedTestClose(benchmark::State& state) {
    CDevStudio studio(fs::temp_directory_path());
    for (auto _ : state) {
        if (!studio.OpenProject(Project().Path())) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(studio.IsProjectModified());
        benchmark::DoNotOptimize(studio.ProjectClose(false));
    }
}
BENCHMARK(BM_OpenModifiedTestClose)->Unit(benchmark::kMillisecond);

void BM_ModifiedTest(benchmark::State& state) {
    CDevStudio studio(fs::temp_directory_path());
    if (!studio.OpenProject(Project().Path()) || !studio.ProjectSave()) state.SkipWithError("open failed");
    for (auto _ : state) benchmark::DoNotOptimize(studio.IsProjectModified());
    studio.ProjectClose(false);
}
BENCHMARK(BM_ModifiedTest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
