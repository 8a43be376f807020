// The picture of the form designer for the README: the demo form with every control kind at
// zoom 2, with the grid drawn and one control selected.
#include <gtest/gtest.h>

#include "designer_fixture.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/forms.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <wx/image.h>

namespace designers::test {
namespace {

const char* const kControlClasses[] = {"PALM::Label",    "PALM::Field",    "PALM::Button",   "PALM::PushButton",
                                       "PALM::RepeatButton", "PALM::CheckBox", "PALM::Popup", "PALM::List",
                                       "PALM::Selector", "PALM::Bitmap",   "PALM::Graffiti", "PALM::Scroll",
                                       "PALM::Gadget",   "PALM::Slider"};

// The demo form: every control kind in two columns below the title, each at its default size
// (the tall ones kept short enough to fit). The popup and the selector, which take the width of
// their text when drawn, have short ones, so that no two controls overlap: which of two
// overlapping controls is drawn on top differs between a full and a partial painting.
int AddDemoForm(ui::Defined& folder) {
    auto* form = folder.AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByClassName("PALM::Form")));
    form->SetString(201, "Demo every kind");
    int x = 4, y = 18;
    for (const char* name : kControlClasses) {
        ui::Defined* added = form->AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByClassName(name)));
        if (std::string(name) == "PALM::Selector") added->SetString(ui::kPropText, "Pick");
        if (std::string(name) == "PALM::Popup") added->SetString(ui::kPropText, "Pop");
        auto* control = dynamic_cast<ui::IDrawable*>(added);
        control->ResetRect();
        ui::Rect r = control->GetRect();
        const int w = std::min(std::max(r.Width(), 12), 46), h = std::min(std::max(r.Height(), 10), 30);
        if (y + h > 156) {
            x += 54;
            y = 18;
        }
        control->SetRect({x, y, x + w, y + h});
        y = control->GetRect().bottom + 4;  // a list's height follows its rows, whatever was set
    }
    form->Refresh();
    return form->Id();
}

// The number of pixels that differ, or -1 when either picture is missing or the sizes differ.
long DifferingPixels(const std::string& a, const std::string& b) {
    wxInitAllImageHandlers();
    if (!std::filesystem::exists(a) || !std::filesystem::exists(b)) return -1;
    const wxImage first(a, wxBITMAP_TYPE_PNG), second(b, wxBITMAP_TYPE_PNG);
    if (!first.IsOk() || !second.IsOk() || first.GetSize() != second.GetSize()) return -1;
    long differing = 0;
    const unsigned char* p = first.GetData();
    const unsigned char* q = second.GetData();
    for (long i = 0, n = static_cast<long>(first.GetWidth()) * first.GetHeight(); i < n; ++i, p += 3, q += 3)
        differing += !std::equal(p, p + 3, q);
    return differing;
}

TEST_F(DesignerGuiTest, TheFormDesignerAtZoomTwoWithTheDemoForm) {
    // The default texts of the controls hold their ids, which come from the program-wide pool;
    // after other tests in the same process they differ. CTest runs each test alone.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() > 1)
        GTEST_SKIP() << "the picture is taken only in a process of its own (ctest -R TheFormDesignerAtZoomTwo)";
    const int form = AddDemoForm(*studio->GetCurrentProject()->FormsFolder());
    designer->SetDrawGrid(true);
    designer->SetZoom(2);
    designer->ShowObject(form);
    const int button = Object(form)->Children()[2]->Id();
    designer->ShowObject(button);
    designer->Refresh();
    guitest::Pump();
    EXPECT_EQ(designer->ShownFormId(), form);
    EXPECT_EQ(designer->Tracker().SelectedIds(), std::vector<int>{button});
    // Drawing a control may set its size from its text, which the next painting shows; the
    // picture is the one that painting again no longer changes.
    const std::string fresh = (tmp / "form_designer.png").string();
    const std::string again = (tmp / "again.png").string();
    ASSERT_TRUE(guitest::CaptureWindow(designer, fresh));
    bool settled = false;
    for (int i = 0; i < 5 && !settled; ++i) {
        ASSERT_TRUE(guitest::CaptureWindow(designer, again));
        settled = DifferingPixels(fresh, again) == 0;
        std::filesystem::copy_file(again, fresh, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(settled) << "each painting of the designer draws something else";
    const std::filesystem::path kept = std::filesystem::path(KOVRA_SOURCE_DIR) / "docs/form_designer.png";
    if (std::getenv("KOVRA_UPDATE_SCREENSHOT")) {
        std::filesystem::copy_file(fresh, kept, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    // The fonts are staged with the program and the capture comes from the X server itself, so
    // the same drawing gives the same pixels, with or without a window manager: any differing
    // pixel is a change in what the designer draws.
    const long differing = DifferingPixels(fresh, kept.string());
    const std::filesystem::path shown = std::filesystem::path(KOVRA_STAGE_DIR) / "../form_designer.png";
    if (differing != 0) std::filesystem::copy_file(fresh, shown, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(differing, 0) << "the form designer now looks different from " << kept << " (-1: another size); "
                            << "the new picture is " << shown << ". When the change is meant, take it anew with "
                            << "KOVRA_UPDATE_SCREENSHOT=1 ctest --test-dir build -R TheFormDesignerAtZoomTwo";
}

}  // namespace
}  // namespace designers::test
