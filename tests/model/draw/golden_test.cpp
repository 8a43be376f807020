// The Palm look compared with golden images. To write them anew after a deliberate change:
//   KOVRA_UPDATE_GOLDEN=1 ctest --test-dir build -R Golden
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "png_io.h"
#include "scenes.h"

namespace {

// Renders whole scenes, scales them and compares each pixel with a stored PNG of the same name.
// The builders in drawtest supply the controls, the fixture keeps a host installed while they are
// drawn, and ExpectMatchesGolden either compares the result or, in update mode, replaces the
// stored picture.
const std::string kGoldenFolder = std::string(KOVRA_SOURCE_DIR) + "/tests/model/draw/golden/";

void ExpectMatchesGolden(const ui::Canvas& canvas, const std::string& name) {
    const std::string golden = kGoldenFolder + name + ".png";
    // The variable only has to exist: even KOVRA_UPDATE_GOLDEN=0 rewrites the picture and compares
    // nothing.
    if (std::getenv("KOVRA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(drawtest::WritePng(golden, canvas)) << golden;
        return;
    }
    ui::Image expected;
    ASSERT_TRUE(drawtest::ReadPng(golden, expected)) << "missing golden image " << golden;
    // Both sizes must agree before the loops, which read expected at the canvas's coordinates.
    ASSERT_EQ(expected.width, canvas.Width());
    ASSERT_EQ(expected.height, canvas.Height());
    int differing = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (expected.At(x, y) != canvas.GetPixel(x, y)) ++differing;
    if (differing > 0) {
        // The drawn picture goes to the stage folder, so a failed run leaves the golden one
        // untouched.
        const std::string actual = std::string(KOVRA_STAGE_DIR) + "/" + name + ".actual.png";
        drawtest::WritePng(actual, canvas);
        ADD_FAILURE() << differing << " pixels differ from " << golden << "; drawn: " << actual;
    }
}

class Golden : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ui::SetModelHost(&host_); }
    void TearDown() override { ui::SetModelHost(nullptr); }
    drawtest::SceneHost host_;
};

TEST_P(Golden, DemoFormWithAllControlKinds) {
    auto form = drawtest::MakeDemoForm(host_);
    ExpectMatchesGolden(drawtest::RenderForm(*form).Scaled(GetParam()), "demo_form_x" + std::to_string(GetParam()));
}

TEST_P(Golden, ModalForm) {
    auto form = drawtest::MakeModalForm();
    ExpectMatchesGolden(drawtest::RenderForm(*form).Scaled(GetParam()), "modal_form_x" + std::to_string(GetParam()));
}

TEST_P(Golden, MenuBarWithOpenMenus) {
    auto bar = drawtest::MakeMenuBar();
    ExpectMatchesGolden(drawtest::RenderMenuBar(*bar).Scaled(GetParam()), "menu_bar_x" + std::to_string(GetParam()));
}

// Each scene runs at 1 and 3, and the number ends the file name, as in demo_form_x3.png.
INSTANTIATE_TEST_SUITE_P(Zoom, Golden, ::testing::Values(1, 3));

}  // namespace
