// The editor on a large source file (100,000 lines): opening and showing it, and typing one
// character in the middle of it (a plain letter, an unclosed "{", an unclosed "/*"), with every
// block open and with every block collapsed, the colouring, folding and painting brought up to
// date as they are before the next key. Needs a display: without one it starts itself again under
// xvfb-run.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"

namespace {

namespace fs = std::filesystem;

// A source text of exactly so many lines: structures, functions with nested blocks, comments and
// strings, 13 lines to a unit.
std::string LargeSource(int lines) {
    std::string text;
    for (int unit = 0; unit * 13 < lines; ++unit) {
        text += "/* Unit " + std::to_string(unit) + " */\n";
        text += "struct Point" + std::to_string(unit) + " {\n  int x;\n  int y;\n};\n";
        text += "int work" + std::to_string(unit) + "(int a, string s) {\n";
        text += "  if (a > 0) {\n    s = \"text \\\" { quoted\";\n    a = a - 1;\n  }\n";
        text += "  // done\n  return a;\n}\n";
    }
    size_t end = 0;
    for (int line = 0; line < lines; ++line) end = text.find('\n', end) + 1;
    text.resize(end);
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

// Opening, then the folding of the lines below the window that idle time does.
void BM_OpenLargeFileAndFoldAll(benchmark::State& state) {
    for (auto _ : state) {
        editors->documents->Open(editors->path);
        editors->Show();
        editors->Active().Refold();
        state.PauseTiming();
        editors->documents->CloseAll();
        editors->Show();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeFileAndFoldAll)->Unit(benchmark::kMillisecond)->Iterations(5);

enum class Blocks { Open, Collapsed };

// Types text in the middle of the file, then lets the editor catch up as it does before the
// next key (the queued work after the edit, then the paint). With every block collapsed, the
// typed line's own blocks are opened to show it, as going to a line does. The character is taken
// away again outside the measured time, and idle time's folding of the lines below the window is
// finished there too, so that every round starts from the same text with nothing waiting.
void TypeInTheMiddle(benchmark::State& state, const std::string& typed, Blocks blocks = Blocks::Open) {
    editors->documents->Open(editors->path);
    auto& ctrl = editors->Active();
    ctrl.Refold();
    if (blocks == Blocks::Collapsed) ctrl.ToggleAllOutlining();
    ctrl.GoTo(50000, 0);
    ctrl.LineEnd();
    editors->Show();
    for (auto _ : state) {
        ctrl.AddTextRaw(typed.c_str(), static_cast<int>(typed.size()));
        editors->Show();
        state.PauseTiming();
        ctrl.Refold();
        ctrl.DeleteRange(ctrl.GetCurrentPos() - static_cast<int>(typed.size()), static_cast<int>(typed.size()));
        editors->Show();
        ctrl.Refold();
        state.ResumeTiming();
    }
    editors->documents->CloseAll();
    editors->Show();
}

void BM_TypeLetter(benchmark::State& state) { TypeInTheMiddle(state, "x"); }
BENCHMARK(BM_TypeLetter)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_TypeOpeningBrace(benchmark::State& state) { TypeInTheMiddle(state, "{"); }
BENCHMARK(BM_TypeOpeningBrace)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TypeCommentStart(benchmark::State& state) { TypeInTheMiddle(state, "/*"); }
BENCHMARK(BM_TypeCommentStart)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TypeOpeningBraceAllCollapsed(benchmark::State& state) { TypeInTheMiddle(state, "{", Blocks::Collapsed); }
BENCHMARK(BM_TypeOpeningBraceAllCollapsed)->Unit(benchmark::kMillisecond)->Iterations(20);

// Not a keystroke's wait: after an unclosed "{" in the middle, every line below it is one level
// deeper, and idle time sets all 50,000 of them, a slice at a time, between keys. This is the sum
// of those slices.
void BM_RefoldBelowAnOpeningBrace(benchmark::State& state) {
    editors->documents->Open(editors->path);
    auto& ctrl = editors->Active();
    ctrl.Refold();
    ctrl.GoTo(50000, 0);
    ctrl.LineEnd();
    editors->Show();
    for (auto _ : state) {
        state.PauseTiming();
        ctrl.AddTextRaw("{", 1);
        editors->Show();
        state.ResumeTiming();
        ctrl.Refold();
        state.PauseTiming();
        ctrl.DeleteRange(ctrl.GetCurrentPos() - 1, 1);
        editors->Show();
        ctrl.Refold();
        state.ResumeTiming();
    }
    editors->documents->CloseAll();
    editors->Show();
}
BENCHMARK(BM_RefoldBelowAnOpeningBrace)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (!getenv("DISPLAY")) {
        std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1280x1024x24")};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        perror("xvfb-run");
        return 1;
    }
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
