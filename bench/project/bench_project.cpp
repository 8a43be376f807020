// Open, modified test and close of a large project (50 forms of 40 controls each), and the
// modified test alone, which runs each time a close asks whether to save; and the refresh of the
// symbol database over a project of many sources.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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

// About `lines` lines of source: structures, globals, member functions and handlers.
std::string SourceText(int lines, int seed) {
    std::string text;
    for (int block = 0, written = 0; written < lines; ++block, written += 21) {
        const std::string n = std::to_string(seed) + "_" + std::to_string(block);
        text += "struct Item" + n + " {\n    int value;\n    string label;\n    void update(int v);\n};\n";
        text += "int counter" + n + " = 0;\n";
        text += "void Item" + n + ".update(int v) {\n    value = v;\n    if (v > 10) {\n        label = \"big\";\n    }\n}\n";
        text += "handler Form" + n + ".onopen() {\n    Item" + n + " item;\n    item.update(counter" + n + ");\n}\n";
        text += "int compute" + n + "(int a, int b) {\n    // add them\n    return a + b * 2;\n}\n";
    }
    return text;
}

// A project of 100 source files of 1,000 lines each, written once per run.
class SourceHeavyProject {
public:
    SourceHeavyProject() {
        folder_ = fs::temp_directory_path() / ("kovra-bench-sources-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        SetProfileFolder(folder_ / "profile");
        PalmProject record = LargeRecord();
        record.forms.resize(5);
        record.sourceFiles.clear();
        for (int i = 0; i < 100; ++i) {
            const std::string name = "source" + std::to_string(i) + ".qc";
            std::ofstream(folder_ / name) << SourceText(1000, i);
            record.sourceFiles.push_back(name);
        }
        path_ = (folder_ / "sources.qen").string();
        QenCompiler().WriteProject(path_.c_str(), record);
    }
    ~SourceHeavyProject() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(folder_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    fs::path folder_;
    std::string path_;
};

// The idle-time refresh of the symbol database, which runs on the user-interface thread.
void BM_RefreshSymbols100Files(benchmark::State& state) {
    static SourceHeavyProject sources;
    CDevStudio studio(fs::temp_directory_path());
    if (!studio.OpenProject(sources.Path())) state.SkipWithError("open failed");
    for (auto _ : state) studio.RefreshSymbols();
    studio.ProjectClose(false);
}
BENCHMARK(BM_RefreshSymbols100Files)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
