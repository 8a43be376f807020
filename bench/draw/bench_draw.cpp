// A full redraw of a 160 x 160 form holding 40 controls, as the form designer repaints it at
// zoom 1, and the same picture enlarged for zoom 3.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kovra/model/draw/canvas.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/palm/field.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/palm/selector.h"

namespace {

// Text is set only on a type that has the text property, so one template serves all six control
// types. The form owns the control once it is added.
template <class T>
void Add(PALM::Form& form, int x, int y, const char* text) {
    auto control = std::make_unique<T>();
    control->SetRect(ui::Rect{x, y, x + 34, y + 11});
    if (control->HasProp(ui::kPropText)) control->SetString(ui::kPropText, text);
    form.AddChild(std::move(control));
}

std::unique_ptr<PALM::Form> BusyForm() {
    auto form = std::make_unique<PALM::Form>();
    form->SetRect(ui::Rect{0, 0, 160, 160});
    form->SetString(PALM::kPropTitle, "Busy");
    for (int i = 0; i < 40; ++i) {
        // Four columns 40 apart and ten rows 14 apart. Control 39 gets x = 3 * 40 + 2 = 122 and y
        // = 18 + 9 * 14 = 144, so its rectangle ends at 156, 155, inside the form.
        const int x = (i % 4) * 40 + 2, y = 18 + (i / 4) * 14;
        switch (i % 6) {
            case 0: Add<PALM::Button>(*form, x, y, "Button"); break;
            case 1: Add<PALM::Label>(*form, x, y, "Label"); break;
            case 2: Add<PALM::Field>(*form, x, y, ""); break;
            case 3: Add<PALM::CheckBox>(*form, x, y, "Check"); break;
            case 4: Add<PALM::Selector>(*form, x, y, "Pick"); break;
            default: Add<PALM::Popup>(*form, x, y, "Pop"); break;
        }
    }
    return form;
}

// The fill comes first because the callers reuse one canvas: it wipes the picture of the round
// before. The children are then drawn from last to first, so where two overlap the earlier child
// ends up on top. A child that is not drawable is passed over.
void Paint(PALM::Form& form, ui::Canvas& canvas) {
    canvas.FillSolidRect(ui::Rect{0, 0, canvas.Width(), canvas.Height()}, 0xFFFFFF);
    form.Draw(&canvas);
    auto& children = form.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* drawable = dynamic_cast<ui::IDrawable*>(it->get())) drawable->Draw(&canvas);
}

void BM_RedrawForm40Controls(benchmark::State& state) {
    auto form = BusyForm();
    ui::Canvas canvas(160, 160);
    Paint(*form, canvas);  // fonts loaded, controls sized
    for (auto _ : state) {
        Paint(*form, canvas);
        benchmark::DoNotOptimize(canvas.Pixels().data());
    }
}
BENCHMARK(BM_RedrawForm40Controls)->Unit(benchmark::kMicrosecond);

void BM_RedrawAndZoom3(benchmark::State& state) {
    auto form = BusyForm();
    ui::Canvas canvas(160, 160);
    Paint(*form, canvas);
    for (auto _ : state) {
        Paint(*form, canvas);
        // The enlarged canvas is a new object each round, so making and freeing it counts in the
        // measured time, unlike the canvas painted on.
        const ui::Canvas zoomed = canvas.Scaled(3);
        benchmark::DoNotOptimize(zoomed.Pixels().data());
    }
}
BENCHMARK(BM_RedrawAndZoom3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
