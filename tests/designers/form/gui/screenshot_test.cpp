// The picture of the form designer for the README: the demo form with every control kind at
// zoom 2, with the grid drawn and one control selected.
#include <gtest/gtest.h>

#include "designer_fixture.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/forms.h"

#include <algorithm>
#include <filesystem>

#include <wx/image.h>

namespace designers::test {
namespace {

const char* const kControlClasses[] = {"PALM::Label",    "PALM::Field",    "PALM::Button",   "PALM::PushButton",
                                       "PALM::RepeatButton", "PALM::CheckBox", "PALM::Popup", "PALM::List",
                                       "PALM::Selector", "PALM::Bitmap",   "PALM::Graffiti", "PALM::Scroll",
                                       "PALM::Gadget",   "PALM::Slider"};

// The demo form: every control kind in two columns below the title, each at its default size
// (the tall ones kept short enough to fit).
int AddDemoForm(ui::Defined& folder) {
    auto* form = folder.AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByClassName("PALM::Form")));
    form->SetString(201, "Demo every kind");
    int x = 4, y = 18;
    for (const char* name : kControlClasses) {
        auto* control = dynamic_cast<ui::IDrawable*>(form->AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByClassName(name))));
        control->ResetRect();
        ui::Rect r = control->GetRect();
        const int w = std::min(std::max(r.Width(), 12), 46), h = std::min(std::max(r.Height(), 10), 30);
        if (y + h > 156) {
            x += 54;
            y = 18;
        }
        control->SetRect({x, y, x + w, y + h});
        y += h + 4;
    }
    form->Refresh();
    return form->Id();
}

bool SamePicture(const std::string& a, const std::string& b) {
    if (!std::filesystem::exists(b)) return false;
    wxInitAllImageHandlers();
    const wxImage first(a, wxBITMAP_TYPE_PNG), second(b, wxBITMAP_TYPE_PNG);
    if (!first.IsOk() || !second.IsOk() || first.GetSize() != second.GetSize()) return false;
    const std::size_t bytes = static_cast<std::size_t>(first.GetWidth()) * first.GetHeight() * 3;
    return std::equal(first.GetData(), first.GetData() + bytes, second.GetData());
}

TEST_F(DesignerGuiTest, TheFormDesignerAtZoomTwoWithTheDemoForm) {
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
    const std::string fresh = (tmp / "form_designer.png").string();
    ASSERT_TRUE(guitest::CaptureWindow(designer, fresh));
    // The picture in the tree is replaced only when it shows something else, so that a test
    // run leaves the checkout as it was.
    const std::string kept = std::string(KOVRA_SOURCE_DIR) + "/docs/form_designer.png";
    if (!SamePicture(fresh, kept)) std::filesystem::copy_file(fresh, kept, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(SamePicture(fresh, kept));
}

}  // namespace
}  // namespace designers::test
