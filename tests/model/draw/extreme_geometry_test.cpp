// Every drawable kind at the ends of int: a damaged project file or a pasted text may place
// any control anywhere with any size. Drawing must end at once, touch only what the canvas
// shows and never overflow (the sanitizer build turns an overflow into a failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/palm/palm_props.h"
#include "scenes.h"

namespace {

constexpr ui::Color kPaper = 0x00FF00;

// Every class that draws itself.
const char* const kDrawableClasses[] = {
    "PALM::Form",     "PALM::Button",   "PALM::PushButton", "PALM::RepeatButton", "PALM::CheckBox", "PALM::Label",
    "PALM::List",     "PALM::Field",    "PALM::Selector",   "PALM::Popup",        "PALM::Scroll",   "PALM::Gadget",
    "PALM::Graffiti", "PALM::Bitmap",   "PALM::Slider",     "ui::Menu",           "ui::MenuBar",    "ui::MenuItem",
};

// The variants each kind is drawn in: as made, and with every look that has its own sums (a
// text, a bold frame, a picture, several lines, a shortcut).
enum class Variant { Plain, Decorated };

std::unique_ptr<ui::Defined> Make(const std::string& className, Variant variant, int bitmapId) {
    auto made = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(className));
    if (!made || variant == Variant::Plain) return made;
    auto setText = [&](int id, const std::string& text) {
        if (made->HasProp(id) && made->GetProp(id).Type() == ui::kTypeString) made->SetString(id, text);
    };
    auto setInt = [&](int id, int value) {
        if (made->HasProp(id) && made->GetProp(id).Type() == ui::kTypeInt) made->SetInt(id, value);
    };
    auto setBool = [&](int id, bool value) {
        if (made->HasProp(id) && made->GetProp(id).Type() == ui::kTypeBool) made->SetBool(id, value);
    };
    setText(ui::kPropText, "Wide text\nsecond line");
    setText(PALM::kPropTitle, "Title");
    setText(ui::MenuItem::kPropShortcut, "S");
    setInt(PALM::kPropFrame, 2);
    setBool(PALM::kPropModal, true);
    setInt(PALM::kPropHelp, 1);
    setBool(PALM::kPropMultiline, true);
    setBool(PALM::kPropUnderline, true);
    setBool(PALM::kPropGraphic, true);
    setInt(PALM::kPropNormalBitmap, bitmapId);
    setInt(PALM::kPropBitmap, bitmapId);
    setInt(PALM::kPropThumbBitmap, bitmapId);
    setInt(PALM::kPropBackBitmap, bitmapId);
    return made;
}

struct Placement {
    const char* what;
    ui::Rect rect;
    bool offCanvas;  // nothing of it may reach the canvas
};

const Placement kPlacements[] = {
    {"at the far corner", {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}, true},
    {"at the top of int with height 0", {10, INT_MAX - 3, 30, INT_MAX - 3}, true},
    {"at the bottom of int with height 0", {INT_MIN + 3, INT_MIN + 3, INT_MIN + 10, INT_MIN + 3}, true},
    {"far left, small", {INT_MIN, 10, INT_MIN + 20, 30}, true},
    {"far above, small", {10, INT_MIN, 30, INT_MIN + 20}, true},
    {"across all of int", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, false},
    {"from the canvas to the end of int", {0, 0, INT_MAX, INT_MAX}, false},
    {"from far away to the canvas", {INT_MIN, INT_MIN, 20, 20}, false},
};

class ExtremeGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        ui::SetModelHost(&host_);
        drawtest::WriteDemoPicture(host_, "pic.bmp");
        bitmapId_ = host_.AddBitmapResource("pic.bmp");
    }
    void TearDown() override { ui::SetModelHost(nullptr); }

    drawtest::SceneHost host_;
    int bitmapId_ = 0;
};

TEST_F(ExtremeGeometry, EveryKindDrawsOnlyWhatTheCanvasShows) {
    for (const char* className : kDrawableClasses) {
        for (const Variant variant : {Variant::Plain, Variant::Decorated}) {
            for (const Placement& placement : kPlacements) {
                SCOPED_TRACE(std::string(className) + (variant == Variant::Plain ? " plain " : " decorated ") +
                             placement.what);
                auto object = Make(className, variant, bitmapId_);
                ASSERT_TRUE(object);
                auto* drawable = dynamic_cast<ui::IDrawable*>(object.get());
                ASSERT_TRUE(drawable);
                drawable->SetRect(placement.rect);
                ui::Canvas canvas(40, 40, kPaper);
                // Twice: the kinds that size themselves while drawing draw again from that size.
                drawable->Draw(&canvas);
                drawable->Draw(&canvas);
                if (placement.offCanvas) {
                    const auto& pixels = canvas.Pixels();
                    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kPaper), 40 * 40);
                }
            }
        }
    }
}

// The canvas's own primitives with points and rectangles at the ends of int.
TEST(ExtremeCanvas, PrimitivesStayBounded) {
    ui::Canvas canvas(40, 40, kPaper);
    const ui::Point farTriangle[] = {{INT_MAX - 3, INT_MAX - 3}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    canvas.Polygon(farTriangle);
    const ui::Point acrossTriangle[] = {{INT_MIN, INT_MIN}, {INT_MAX, 20}, {INT_MIN, INT_MAX}};
    canvas.Polygon(acrossTriangle);
    // The tall triangle crosses every row of the canvas: each row is filled where it lies.
    EXPECT_NE(canvas.GetPixel(0, 20), kPaper);
    EXPECT_NE(canvas.GetPixel(0, 0), kPaper);

    ui::Canvas text(40, 40, kPaper);
    for (const ui::Rect& r : {ui::Rect{INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX},
                              ui::Rect{INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1}, ui::Rect{INT_MIN, 0, INT_MAX, 40}}) {
        ui::Rect at = r;
        text.DrawText(std::string(200, 'W'), at, ui::kTextSingleLine | ui::kTextCenter | ui::kTextVCenter);
        at = r;
        text.DrawText("W\nW", at, ui::kTextRight);
        at = r;
        text.DrawText(std::string(200, 'W'), at, ui::kTextCalcRect);
        EXPECT_GE(at.right, at.left);
        EXPECT_GE(at.bottom, at.top);
    }

    ui::Image image;
    image.width = image.height = 4;
    image.pixels.assign(16, 0x000000);
    ui::Canvas blit(40, 40, kPaper);
    blit.Blit(image, ui::Rect{0, 0, 4, 4}, INT_MAX - 1, INT_MAX - 1);
    blit.BlitTransparent(image, ui::Rect{0, 0, 4, 4}, INT_MAX - 1, INT_MAX - 1, 0xFFFFFF);
    blit.BlitTransparent(image, ui::Rect{0, 0, 4, 4}, INT_MIN, INT_MIN, 0xFFFFFF);
    const auto& pixels = blit.Pixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kPaper), 40 * 40);
}

}  // namespace
