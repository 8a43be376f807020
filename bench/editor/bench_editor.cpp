// The editor on a large source file (100,000 lines): opening and showing it, and typing one
// character with the colouring and folding brought up to date. Needs a display (xvfb-run -a).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"

namespace {

namespace fs = std::filesystem;

// A source text of structures, functions with nested blocks, comments and strings.
std::string LargeSource(int lines) {
    std::string text;
    int line = 0;
    for (int unit = 0; line < lines; ++unit) {
        text += "/* Unit " + std::to_string(unit) + " */\n";
        text += "struct Point" + std::to_string(unit) + " {\n  int x;\n  int y;\n};\n";
        text += "int work" + std::to_string(unit) + "(int a, string s) {\n";
        text += "  if (a > 0) {\n    s = \"text \\\" { quoted\";\n    a = a - 1;\n  }\n";
        text += "  // done\n  return a;\n}\n";
        line += 15;
    }
    return text;
}

struct Editors {
    wxFrame* frame = nullptr;
    wxAuiNotebook* book = nullptr;
    std::unique_ptr<CDevStudio> studio;  // its options turn outlining on
    std::unique_ptr<workbench::SourceDocuments> documents;
    std::string path;

    Editors() {
        SetProfileFolder(fs::temp_directory_path() / ("kovra-bench-profile-" + std::to_string(::getpid())));
        studio = std::make_unique<CDevStudio>(fs::temp_directory_path());
        studio->CreateOptions();
        studio->GetOptions()->SetBool(kOptOutline, true);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
        book = new wxAuiNotebook(frame, wxID_ANY);
        frame->Show();
        documents = workbench::CreateSourceDocuments(book);
        path = (fs::temp_directory_path() / ("kovra-bench-" + std::to_string(::getpid()) + ".qc")).string();
        std::ofstream(path, std::ios::binary) << LargeSource(100000);
    }
    ~Editors() {
        documents.reset();
        frame->Destroy();
        studio.reset();
        fs::remove(path);
    }
    workbench::CKovraEditCtrl& Active() { return dynamic_cast<workbench::CKovraEditCtrl&>(*documents->ActiveEditor()); }
    void Show() {
        frame->Update();
        wxTheApp->ProcessPendingEvents();
    }
};

Editors* editors = nullptr;

void BM_OpenLargeFile(benchmark::State& state) {
    for (auto _ : state) {
        editors->documents->Open(editors->path);
        editors->Show();
        state.PauseTiming();
        editors->documents->CloseAll();
        editors->Show();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TypeCharacter(benchmark::State& state) {
    editors->documents->Open(editors->path);
    auto& ctrl = editors->Active();
    ctrl.GotoLine(50000);
    ctrl.LineEnd();
    editors->Show();
    for (auto _ : state) {
        ctrl.AddTextRaw("x", 1);
        ctrl.Refold();
        const int first = ctrl.PositionFromLine(ctrl.GetFirstVisibleLine());
        ctrl.Colourise(first, ctrl.PositionFromLine(ctrl.GetFirstVisibleLine() + ctrl.LinesOnScreen()));
    }
    editors->documents->CloseAll();
}
BENCHMARK(BM_TypeCharacter)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    editors = new Editors();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete editors;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
