// One step of a drag in the form designer on a form of 40 controls at zoom 3: the control
// follows the mouse (with the model written), the trackers take the objects' rectangles, and
// the whole picture is drawn and enlarged for the window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "kovra/designers/form/control_tracker.h"
#include "kovra/designers/form/designer_editing.h"
#include "kovra/designers/form/designer_paint.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/palm/palm_props.h"

namespace {

constexpr int kZoom = 3;
// A window of 480 x 480 shows 160 x 160 form pixels at zoom 3.
constexpr int kCanvasSize = 160;

std::unique_ptr<ui::Defined> BusyForm() {
    auto form = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("PALM::Form"));
    dynamic_cast<ui::IDrawable&>(*form).SetRect({0, 0, 160, 160});
    form->SetString(PALM::kPropTitle, "Busy");
    const char* const kinds[] = {"PALM::Button", "PALM::Label", "PALM::Field", "PALM::CheckBox", "PALM::Selector", "PALM::Popup"};
    for (int i = 0; i < 40; ++i) {
        const int x = (i % 4) * 40 + 2, y = 18 + (i / 4) * 14;
        auto control = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(kinds[i % 6]));
        dynamic_cast<ui::IDrawable&>(*control).SetRect({x, y, x + 34, y + 11});
        if (control->HasProp(ui::kPropText)) control->SetString(ui::kPropText, "Text");
        form->AddChild(std::move(control));
    }
    return form;
}

void BM_DragStep40ControlsZoom3(benchmark::State& state) {
    auto form = BusyForm();
    ui::Defined* root = form.get();
    designers::CControlTracker tracker(4, [root](int id) { return root->Id() == id ? root : root->FindById(id); });
    auto frame = std::make_unique<designers::CControlRect>(form->Id());
    frame->SetClampBounds(designers::kFormBounds);
    tracker.AddRect(std::move(frame), false);
    for (const auto& child : form->Children()) tracker.AddRect(std::make_unique<designers::CControlRect>(child->Id()), false);

    designers::GridSettings grid;
    grid.drawGrid = true;
    const designers::PaintRequest request{kCanvasSize, kCanvasSize, 0xFFFFFF, designers::PaintOrder::BackToFront, &grid};
    std::vector<std::uint8_t> rgb;
    auto paint = [&] {
        tracker.SyncRects();
        ui::Canvas canvas(kCanvasSize, kCanvasSize);
        designers::PaintTrackers(tracker, request, canvas);
        designers::ScaleToRgb(canvas, kZoom, rgb);
    };
    paint();  // fonts loaded, controls sized
    // Take hold of the first control and move it back and forth.
    if (!tracker.OnLButtonDown({4, 20}, {})) state.SkipWithError("no control under the mouse");
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 2) ? 0 : 3;
        tracker.DragTo({4 + d, 20 + d});
        paint();
        benchmark::DoNotOptimize(rgb.data());
    }
    tracker.EndDrag(true);
}
BENCHMARK(BM_DragStep40ControlsZoom3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
