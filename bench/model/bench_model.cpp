// The object-tree text of a 5,000-object tree: writing it, reading it back, and pugixml alone
// parsing the same text, which bounds what reading can cost.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <pugixml.hpp>

#include "kovra/model/core/clipbrd_item.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/xml_form.h"

namespace {

// A control-like object: an id from the pool, a default name and a dozen properties.
class BenchControl : public ui::Interactable, public ui::Deletable {
public:
    BenchControl() {
        SetId(ui::NewControlId());
        AddProp(ui::kPropName, ui::prop(ui::DefaultObjectName("control", Id())), 0);
        AddProp(ui::kPropText, ui::prop("OK & <Cancel>"), ui::kAttrLongText);
        AddProp(ui::kPropX, ui::prop(10), 0);
        AddProp(ui::kPropY, ui::prop(20), 0);
        AddProp(ui::kPropW, ui::prop(40), 0);
        AddProp(ui::kPropH, ui::prop(12), 0);
        ui::prop font(0);
        font.Choices() = {{"Standard", 0}, {"Bold", 1}, {"Large", 2}, {"Symbol", 3}};
        AddProp(14, font, ui::kAttrDropDown);
        AddProp(15, ui::prop(true), 0);
        AddProp(18, ui::prop(false), 0x20);
        AddProp(19, ui::prop(0), 0);
        AddProp(20, ui::prop(true), 0);
        AddProp(10, ui::prop(0), 0);
    }
};

constexpr int kForms = 50;
constexpr int kControlsPerForm = 99;  // with the forms: 5,000 objects

const std::string& TreeText() {
    static const std::string text = [] {
        ui::Registry().Add<BenchControl>("bench::Control");
        ui::ResetIds();
        ui::ClipbrdItem root;
        for (int f = 0; f < kForms; ++f) {
            auto form = std::make_unique<BenchControl>();
            for (int c = 0; c < kControlsPerForm; ++c) form->AddChild(std::make_unique<BenchControl>());
            root.AddChild(std::move(form));
        }
        return root.ToXml();
    }();
    return text;
}

void BM_WriteTree(benchmark::State& state) {
    const std::string& text = TreeText();
    ui::ResetIds();
    auto tree = ui::CreateFromXml(text);
    if (!tree) {
        state.SkipWithError("the text did not read back");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(tree->ToXml());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_ReadTree(benchmark::State& state) {
    const std::string& text = TreeText();
    for (auto _ : state) {
        ui::ResetIds();
        auto tree = ui::CreateFromXml(text);
        if (!tree) state.SkipWithError("the text did not read back");
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();  // destroying the tree is no part of reading it
        tree.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_PugixmlParseOnly(benchmark::State& state) {
    const std::string& text = TreeText();
    for (auto _ : state) {
        auto doc = std::make_unique<pugi::xml_document>();
        benchmark::DoNotOptimize(
            doc->load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8));
        state.PauseTiming();  // likewise the document
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_WriteTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParseOnly)->Unit(benchmark::kMillisecond);

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Mean processor time of a few runs of `work`, in milliseconds; processor time rather than
// wall time, so that other work on the machine does not skew the comparison. What `work`
// returns is destroyed outside the measured time.
template <class Work>
double MeanMs(Work work) {
    constexpr int kRuns = 20;
    (void)work();  // warms the heap
    double total = 0;
    for (int i = 0; i < kRuns; ++i) {
        const double start = ThreadCpuMs();
        auto result = work();
        total += ThreadCpuMs() - start;
        benchmark::DoNotOptimize(result);
    }
    return total / kRuns;
}

}  // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the process. Otherwise glibc hands a large freed block back to the
    // system, and whether the next run pays the page faults of getting it again depends on what
    // ran before: the parse alone cost 12 or 35 ms by whether a read with or without a document of
    // its own preceded it, so the ratio measured the heap's history rather than the reading.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const std::string& text = TreeText();
    const double read = MeanMs([&] {
        ui::ResetIds();
        return ui::CreateFromXml(text);
    });
    const double parse = MeanMs([&] {
        auto doc = std::make_unique<pugi::xml_document>();
        doc->load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8);
        return doc;
    });
    std::printf("5,000-object tree, %zu bytes of text: read %.2f ms, pugixml parse alone %.2f ms, ratio %.2f\n",
                text.size(), read, parse, read / parse);
    return 0;
}
