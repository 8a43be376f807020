// Pixel facts of the Palm look that hold whatever the fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kovra/model/draw/bitmap_draw.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/ide_bitmaps.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/palm/bitmap.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/palm/field.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/gadget.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/list.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/palm/push_button.h"
#include "kovra/model/palm/scroll.h"
#include "kovra/model/palm/selector.h"
#include "kovra/model/palm/slider.h"
#include "scenes.h"

namespace {

// Draws controls onto small canvases and checks chosen pixels, colour counts and the rectangle a
// control has afterwards. A typical test places a control, sets its properties, calls Draw and
// then reads the canvas; the properties come first because several kinds take their size from a
// text or picture while drawing. The PalmLook fixture keeps a host installed meanwhile, which also
// hands out the ids of bitmap resources. Rectangles are left, top, right and bottom, with right
// and bottom exclusive, and many frames lie one pixel outside them. A canvas made without a colour
// starts white.
constexpr ui::Color kW = 0xFFFFFF;
constexpr ui::Color kB = 0x000000;
constexpr ui::Color kSilver = 0xC0C0C0;
constexpr ui::Color kTitle = 0x960032;
constexpr ui::Color kRed = 0x0000FF;

// Takes a width and a height, not a right and bottom edge: 20, 20, 40, 12 gives the rectangle (20,
// 20, 60, 32).
void Place(ui::Defined& object, int x, int y, int w, int h) {
    object.SetInt(ui::kPropX, x);
    object.SetInt(ui::kPropY, y);
    object.SetInt(ui::kPropW, w);
    object.SetInt(ui::kPropH, h);
}

// Compares the whole colour value, so a near shade is not counted. With an exact expected count a
// test can also show that nothing else was drawn in that colour.
int CountOf(const ui::Canvas& c, ui::Color colour) {
    return static_cast<int>(std::count(c.Pixels().begin(), c.Pixels().end(), colour));
}

// The host is a member, so it outlives both hooks, and TearDown clears the pointer before the host
// is destroyed. Controls made inside a test body are gone before that, so they live only while a
// host is installed.
class PalmLook : public ::testing::Test {
protected:
    void SetUp() override { ui::SetModelHost(&host_); }
    void TearDown() override { ui::SetModelHost(nullptr); }
    drawtest::SceneHost host_;
};

// Three probes are enough to tell the five kinds apart. A white corner beside a black edge means
// round corners (1 and 2), black in row 18 is the second outline of kind 2, and a black corner
// means square ones (3).
TEST_F(PalmLook, ButtonFramePerFrameKind) {
    // The button lies at (20, 20, 60, 32); its frame is drawn one pixel outside.
    const struct {
        int frame;
        ui::Color topLeftCorner;  // (19, 19)
        ui::Color topEdge;        // (40, 19)
        ui::Color outsideTop;     // (40, 18)
    } cases[] = {{0, kSilver, kSilver, kW}, {1, kW, kB, kW}, {2, kW, kB, kB}, {3, kB, kB, kW}, {4, kW, kW, kW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        PALM::Button button;
        Place(button, 20, 20, 40, 12);
        button.SetInt(PALM::kPropFrame, c.frame);
        button.SetString(ui::kPropText, "OK");
        ui::Canvas canvas(80, 50);
        button.Draw(&canvas);
        EXPECT_EQ(canvas.GetPixel(19, 19), c.topLeftCorner);
        EXPECT_EQ(canvas.GetPixel(40, 19), c.topEdge);
        EXPECT_EQ(canvas.GetPixel(40, 18), c.outsideTop);
        // The text is there whatever the frame.
        int ink = 0;
        // Counts black in rows 20 to 31 and columns 21 to 58 only, so the outline at 19 and 60
        // cannot pass for text.
        for (int y = 20; y < 32; ++y)
            for (int x = 21; x < 59; ++x) ink += canvas.GetPixel(x, y) == kB;
        EXPECT_GT(ink, 5);
    }
}

TEST_F(PalmLook, BoldFrameIsTwoPixelsThickAndOnePixelLargerAllRound) {
    PALM::Button button;
    Place(button, 20, 20, 40, 12);
    button.SetInt(PALM::kPropFrame, 2);
    // Without a text no letter can blacken the probes inside the button, such as (20, 26).
    button.SetString(ui::kPropText, "");
    ui::Canvas canvas(80, 50);
    button.Draw(&canvas);
    // Left and right: the first outline at 19 and 60, the last one at 18 and 61.
    for (int x : {18, 19, 60, 61}) EXPECT_EQ(canvas.GetPixel(x, 26), kB) << x;
    EXPECT_EQ(canvas.GetPixel(17, 26), kW);
    EXPECT_EQ(canvas.GetPixel(20, 26), kW);
    // Top and bottom: rows 18 and 19, 32 and 33.
    for (int y : {18, 19, 32, 33}) EXPECT_EQ(canvas.GetPixel(40, y), kB) << y;
    EXPECT_EQ(canvas.GetPixel(40, 17), kW);
    EXPECT_EQ(canvas.GetPixel(40, 34), kW);
}

// Kind 0 gives a plain button a silver outline, but here the corners must be black. The button's
// rectangle is (10, 10, 30, 22), so a frame one pixel outside has its corners at (9, 9) and (30,
// 22).
TEST_F(PalmLook, PushButtonIsARectangleWhateverItsFrame) {
    PALM::PushButton push;
    Place(push, 10, 10, 20, 12);
    push.SetInt(PALM::kPropFrame, 0);
    ui::Canvas canvas(40, 40);
    push.Draw(&canvas);
    EXPECT_EQ(canvas.GetPixel(9, 9), kB);
    EXPECT_EQ(canvas.GetPixel(30, 22), kB);
}

// A dotted line lies on the last row of each text line. Font 0 is 11 high, which gives 11 - 1 =
// 10, then 21 and 32; the next one, 43, is past a height of 34. Font 2 is 14 high and gives 13.
TEST_F(PalmLook, FieldUnderlineRows) {
    const struct {
        bool underline;
        bool multiline;
        int font;
        int height;
        std::vector<int> rows;  // offsets from the top that carry a dotted line
    } cases[] = {
        {true, false, 0, 12, {10}},
        {true, true, 0, 34, {10, 21, 32}},
        {true, false, 2, 15, {13}},
        {false, false, 0, 12, {}},
        {true, false, 8, 12, {}},  // a font outside the table draws no underline
        {true, true, -1, 34, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.font << " multiline " << c.multiline);
        PALM::Field field;
        Place(field, 10, 10, 40, c.height);
        field.SetBool(PALM::kPropUnderline, c.underline);
        field.SetBool(PALM::kPropMultiline, c.multiline);
        field.SetInt(PALM::kPropFont, c.font);
        ui::Canvas canvas(60, 60);
        field.Draw(&canvas);
        // Runs two rows past the field's height to catch a line drawn below it. Column 14 is 4
        // from the left edge, an even offset, so it carries a dot wherever there is a line.
        for (int dy = 0; dy < c.height + 2; ++dy) {
            const bool expected = std::find(c.rows.begin(), c.rows.end(), dy) != c.rows.end();
            // Dots start at the left edge and skip every other pixel.
            EXPECT_EQ(canvas.GetPixel(14, 10 + dy) == kB, expected) << dy;
            if (expected) {
                EXPECT_EQ(canvas.GetPixel(15, 10 + dy), kW) << dy;
            }
        }
        // The corner marks: silver, the bottom pulled in by one more pixel.
        EXPECT_EQ(canvas.GetPixel(10, 10), kSilver);
        // In the underlined cases with a valid font this is also the row of the last dotted line.
        // Column 49 is 39 from the left edge, an odd offset, so no dot falls on the mark.
        EXPECT_EQ(canvas.GetPixel(49, 10 + c.height - 2), kSilver);
    }
}

// Each mark is three pixels across and three down with the corner shared, which makes 5, and four
// marks make 20. The two counts add up to the whole canvas, so no title bar, line or frame can be
// there, not even on a modal form.
TEST_F(PalmLook, FormWithoutTitleShowsOnlyCornerMarks) {
    for (bool modal : {false, true}) {
        PALM::Form form;
        form.SetRect(ui::Rect{0, 0, 160, 160});
        form.SetString(PALM::kPropTitle, "");
        form.SetBool(PALM::kPropModal, modal);
        ui::Canvas canvas(160, 160);
        form.Draw(&canvas);
        EXPECT_EQ(CountOf(canvas, kSilver), 4 * 5);
        EXPECT_EQ(CountOf(canvas, kW), 160 * 160 - 20);
        for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {159, 0}, {157, 0}, {159, 2}, {0, 159}, {159, 157}})
            EXPECT_EQ(canvas.GetPixel(x, y), kSilver) << x << "," << y;
        EXPECT_EQ(canvas.GetPixel(3, 0), kW);
    }
}

// The field covers columns 1 to 3 and rows 1 to 4, and its marks use rows 1 to 3. Four marks with
// arms of three pixels then join into a 3 x 3 ring, eight silver pixels round an empty centre,
// with nothing outside it.
TEST_F(PalmLook, CornerMarksOfASmallRectangleStopAtTheOppositeEdge) {
    PALM::Field field;  // its marks leave out one more row at the bottom
    Place(field, 1, 1, 3, 4);
    field.SetBool(PALM::kPropUnderline, false);
    ui::Canvas canvas(6, 6);
    field.Draw(&canvas);
    std::vector<std::string> rows;
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 6; ++x) row += canvas.GetPixel(x, y) == kSilver ? 's' : '.';
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"......", ".sss..", ".s.s..", ".sss..", "......", "......"}));
}

TEST_F(PalmLook, TitleTabStandsOnALineAcrossTheForm) {
    PALM::Form form;
    form.SetRect(ui::Rect{0, 0, 160, 160});
    form.SetString(PALM::kPropTitle, "Main");
    ui::Canvas canvas(160, 160);
    form.Draw(&canvas);
    // The tab is as wide as the title in font 1 plus 5. Measuring the text here lets the probes on
    // both sides of the tab's edge follow the font instead of a fixed column.
    const int tabRight = ide::MeasureText("Main", 1) + 5;
    // The line is two rows thick. Column 159 is left out, as the silver outline checked below runs
    // there.
    for (int x : {0, 80, 158}) {
        EXPECT_EQ(canvas.GetPixel(x, 13), kTitle) << x;
        EXPECT_EQ(canvas.GetPixel(x, 14), kTitle) << x;
    }
    EXPECT_EQ(canvas.GetPixel(80, 12), kW);
    EXPECT_EQ(canvas.GetPixel(tabRight - 2, 5), kTitle);
    EXPECT_EQ(canvas.GetPixel(tabRight + 1, 5), kW);
    EXPECT_EQ(canvas.GetPixel(159, 80), kSilver);  // the form's faint outline
}

TEST_F(PalmLook, ModalFrameHasATitleBarAndTheHelpMarkWhenThereIsHelp) {
    for (int help : {0, 5}) {
        SCOPED_TRACE(help);
        PALM::Form form;
        form.SetRect(ui::Rect{0, 0, 100, 60});
        form.SetString(PALM::kPropTitle, "Alert");
        form.SetBool(PALM::kPropModal, true);
        form.SetInt(PALM::kPropHelp, help);
        ui::Canvas canvas(100, 60);
        form.Draw(&canvas);
        EXPECT_EQ(canvas.GetPixel(2, 5), kTitle);   // the title bar
        EXPECT_EQ(canvas.GetPixel(0, 30), kTitle);  // the frame
        EXPECT_EQ(canvas.GetPixel(0, 0), kW);       // its round corner
        // The help mark sits at the right end of the title bar on its own white cell.
        int whiteAtRight = 0;
        // Columns 80 to 97 of rows 1 to 10 lie in the title bar, so without help they must hold no
        // white at all. Anything else white in that area would fail the case with help 0.
        for (int y = 1; y < 11; ++y)
            for (int x = 80; x < 98; ++x) whiteAtRight += canvas.GetPixel(x, y) == kW;
        EXPECT_EQ(whiteAtRight > 0, help != 0);
    }
}

TEST_F(PalmLook, GraphicButtonLetsTheFormShowThroughItsKeyColour) {
    drawtest::WriteDemoPicture(host_, "key.bmp");
    PALM::Button button;
    Place(button, 10, 10, 16, 16);
    button.SetInt(PALM::kPropFrame, 4);  // no frame, so nothing but the picture is drawn
    button.SetBool(PALM::kPropGraphic, true);
    button.SetInt(PALM::kPropNormalBitmap, host_.AddBitmapResource("key.bmp"));
    // The canvas starts red so that a pixel the picture leaves out can be told from one it paints.
    ui::Canvas canvas(40, 40, kRed);
    button.Draw(&canvas);
    // The grown rectangle is 18 x 18, so the 16 x 16 picture lands at (10, 10).
    EXPECT_EQ(canvas.GetPixel(10, 10), kRed);  // key-coloured corners
    EXPECT_EQ(canvas.GetPixel(25, 25), kRed);
    EXPECT_EQ(canvas.GetPixel(13, 13), kB);                   // the picture's frame
    EXPECT_EQ(canvas.GetPixel(15, 14), ui::Color{0x00C0FF});  // its inside
    // The picture's key colour must not reach the canvas anywhere, not just at the corners probed
    // above.
    EXPECT_EQ(CountOf(canvas, ui::Color{0xFF80FF}), 0);
    // After Draw the button holds its picture with the full path, the host's folder joined to the
    // name given to AddBitmapResource.
    EXPECT_EQ(button.Image().path, host_.Folder() + "/key.bmp");
}

TEST_F(PalmLook, GraphicButtonWithoutPictureShowsCornerMarks) {
    PALM::Button button;
    Place(button, 10, 10, 20, 12);
    // Kind 4 keeps the silver count exact, because kind 0 would add a silver outline. The marks
    // lie on the button's own rectangle, columns 10 to 29 and rows 10 to 21, not on the one grown
    // for a frame.
    button.SetInt(PALM::kPropFrame, 4);
    button.SetBool(PALM::kPropGraphic, true);
    ui::Canvas canvas(40, 40);
    button.Draw(&canvas);
    EXPECT_EQ(canvas.GetPixel(10, 10), kSilver);
    EXPECT_EQ(canvas.GetPixel(29, 21), kSilver);
    EXPECT_EQ(CountOf(canvas, kSilver), 20);
}

TEST_F(PalmLook, CentringIsClampedToTheRectangle) {
    // Plain centring would give (10 - 20) / 2 = -5; the clamp holds the picture at the left and
    // top edge. In the next case it is not needed: (10 - 4) / 2 = 3 and (10 - 2) / 2 = 4.
    EXPECT_EQ(ui::CentreInRect(ui::Rect{0, 0, 10, 10}, 20, 20), (ui::Point{0, 0}));
    EXPECT_EQ(ui::CentreInRect(ui::Rect{0, 0, 10, 10}, 4, 2), (ui::Point{3, 4}));
    // The rectangle is 8 wide, so the offset is (8 - 2) / 2 = 3, and -9 + 3 = -6: negative
    // coordinates must centre like positive ones.
    EXPECT_EQ(ui::CentreInRect(ui::Rect{-9, -9, -1, -1}, 2, 2), (ui::Point{-6, -6}));
    drawtest::WriteDemoPicture(host_, "big.bmp");
    PALM::Button button;
    Place(button, 10, 10, 6, 6);  // grown: (9, 9, 17, 17)
    button.SetInt(PALM::kPropFrame, 4);
    button.SetBool(PALM::kPropGraphic, true);
    button.SetInt(PALM::kPropNormalBitmap, host_.AddBitmapResource("big.bmp"));
    ui::Canvas canvas(40, 40, kRed);
    button.Draw(&canvas);
    // The picture's top-left 8 x 8 at the frame's corner, nothing beyond it.
    EXPECT_EQ(canvas.GetPixel(12, 12), kB);
    EXPECT_EQ(canvas.GetPixel(16, 16), kB);
    // Column and row 17 are the first ones outside the grown rectangle. Uncut, a 16 x 16 picture
    // starting at 9 would go on to 24.
    EXPECT_EQ(canvas.GetPixel(17, 17), kRed);
    EXPECT_EQ(canvas.GetPixel(18, 12), kRed);
}

TEST_F(PalmLook, BitmapControlWithoutPictureKeepsAVisiblePlaceholder) {
    // However it was sized before (by an earlier picture, or nothing from the record), without
    // a picture it shows its placeholder at the size it is made with, paint after paint.
    for (const ui::Size stored : {ui::Size{32, 32}, ui::Size{0, 0}, ui::Size{16, 16}}) {
        SCOPED_TRACE(stored.cx);
        PALM::Bitmap bitmap;
        Place(bitmap, 10, 10, stored.cx, stored.cy);
        // The first paint turns the stored size into 32 x 32 and the second starts from that
        // result, so a size that changed with each paint would show here.
        for (int paint = 0; paint < 2; ++paint) {
            ui::Canvas canvas(60, 60);
            bitmap.Draw(&canvas);
            EXPECT_EQ(canvas.GetPixel(10, 10), kSilver);
            EXPECT_EQ(canvas.GetPixel(41, 41), kSilver);
            EXPECT_GT(CountOf(canvas, kB), 5);  // "BMP"
            EXPECT_EQ(bitmap.GetRect(), (ui::Rect{10, 10, 42, 42}));
        }
    }
}

TEST_F(PalmLook, BitmapControlDropsThePictureOfADeletedResourceOnRefresh) {
    drawtest::WriteDemoPicture(host_, "b.bmp");
    PALM::Bitmap bitmap;
    Place(bitmap, 10, 10, 32, 32);
    const int id = host_.AddBitmapResource("b.bmp");
    bitmap.SetInt(PALM::kPropBitmap, id);
    {
        ui::Canvas canvas(60, 60, kRed);
        bitmap.Draw(&canvas);
        // Proves that the picture was drawn at first; otherwise the last check of this test could
        // pass without a picture ever having been loaded.
        ASSERT_EQ(canvas.GetPixel(13, 13), kB);  // the picture
    }
    ui::Defined* folder = host_.ProjectBitmaps();
    // The resource added above is the last child, so this takes out exactly the one the control
    // refers to.
    folder->DetachChild(folder->Children().back().get());
    // Refresh has to do two things: set the property to 0, as its resource is gone, and let go of
    // the picture already loaded. With only the first, the next Draw could still show the old
    // picture.
    bitmap.Refresh();
    EXPECT_EQ(bitmap.GetProp(PALM::kPropBitmap).GetInt(), 0);
    ui::Canvas canvas(60, 60, kRed);
    bitmap.Draw(&canvas);
    EXPECT_EQ(canvas.GetPixel(10, 10), kSilver);  // the placeholder, not the old picture
    EXPECT_NE(canvas.GetPixel(13, 13), kB);
}

TEST_F(PalmLook, BitmapControlTakesThePictureSize) {
    drawtest::WriteDemoPicture(host_, "b.bmp");
    PALM::Bitmap bitmap;
    Place(bitmap, 10, 10, 32, 32);
    bitmap.SetInt(PALM::kPropBitmap, host_.AddBitmapResource("b.bmp"));
    ui::Canvas canvas(60, 60, kRed);
    bitmap.Draw(&canvas);
    // The 16 x 16 picture shrinks the control from 32 x 32, so its right and bottom edges move
    // from 42 to 26.
    EXPECT_EQ(bitmap.GetRect(), (ui::Rect{10, 10, 26, 26}));
    // A key-coloured corner: the canvas shows through, and no silver mark of the placeholder lies
    // there.
    EXPECT_EQ(canvas.GetPixel(10, 10), kRed);
    EXPECT_EQ(canvas.GetPixel(13, 13), kB);
}

TEST_F(PalmLook, SliderShowsBothEndsOfItsBackgroundAndTheThumbInTheMiddle) {
    PALM::Slider slider;
    Place(slider, 10, 20, 80, 12);
    ui::Canvas canvas(120, 60);
    slider.Draw(&canvas);
    const ui::Image& back = ui::IdeBitmap(ui::kSliderBackgroundBitmap);
    const ui::Image& thumb = ui::IdeBitmap(ui::kSliderThumbBitmap);
    // The sums below and the columns and rows passed to At rest on these sizes, so a picture of
    // another size ends the test here.
    ASSERT_EQ(back.width, 161);
    ASSERT_EQ(back.height, 19);
    ASSERT_EQ(thumb.width, 9);
    ASSERT_EQ(thumb.height, 11);
    // The background is centred on the control's height and overhangs it: it fills rows 17 to 35,
    // while the control covers rows 20 to 31.
    const int y0 = 20 + 12 / 2 - 19 / 2;  // 17
    // The picture has 161 columns and the control only 80. Canvas column 10 must show picture
    // column 0 and column 89 picture column 160, so the picture may not simply be cut off at the
    // right.
    for (int row = 0; row < 19; ++row) {
        EXPECT_EQ(canvas.GetPixel(10, y0 + row), back.At(0, row)) << row;    // left end
        EXPECT_EQ(canvas.GetPixel(89, y0 + row), back.At(160, row)) << row;  // right end
    }
    // The thumb is centred on the control's width and the background's height, with halves rounded
    // down: tx = 10 + 40 - 4 = 46 and ty = 17 + 9 - 5 = 21.
    const int tx = 10 + 40 - 4, ty = y0 + 9 - 5;
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 9; ++col) EXPECT_EQ(canvas.GetPixel(tx + col, ty + row), thumb.At(col, row));
}

// All three controls start 3 wide, too narrow for their texts, so the widths found after Draw can
// only come from measuring.
TEST_F(PalmLook, LabelSelectorAndPopupTakeTheirWidthFromTheText) {
    PALM::Label label;
    Place(label, 5, 5, 3, 3);
    label.SetString(ui::kPropText, "Hello\nWide world");
    PALM::Selector selector;
    Place(selector, 5, 30, 3, 11);
    selector.SetString(ui::kPropText, "Pick");
    PALM::Popup popup;
    Place(popup, 5, 50, 3, 11);
    popup.SetString(ui::kPropText, "Choose");
    ui::Canvas canvas(100, 100);
    label.Draw(&canvas);
    selector.Draw(&canvas);
    popup.Draw(&canvas);
    // The wider of the two lines sets the width, and two lines of 11 make the height 22.
    EXPECT_EQ(label.GetRect(), (ui::Rect{5, 5, 5 + ide::MeasureText("Wide world", 0), 5 + 22}));
    EXPECT_EQ(selector.GetRect().Width(), ide::MeasureText("Pick", 0) + 4);
    // The 18 extra pixels hold the arrow, which takes columns 3 to 10 of the control.
    EXPECT_EQ(popup.GetRect().Width(), ide::MeasureText("Choose", 0) + 18);
    // The popup's arrow: a filled down triangle from (3, 4) to (10, 4) and down to row 7.
    EXPECT_EQ(canvas.GetPixel(5 + 3, 54), kB);
    EXPECT_EQ(canvas.GetPixel(5 + 10, 54), kB);
    // Each row of the arrow loses one pixel on both sides, 8, 6, 4 and then 2 wide, so row 7 holds
    // only columns 6 and 7 and is white again at column 3.
    EXPECT_EQ(canvas.GetPixel(5 + 6, 57), kB);
    EXPECT_EQ(canvas.GetPixel(5 + 3, 57), kW);
    // The selector's dotted frame, drawn one pixel outside its rectangle.
    EXPECT_EQ(canvas.GetPixel(4, 29), kB);
    // The dots start in the frame's corner and skip every other pixel, so the one beside it stays
    // white.
    EXPECT_EQ(canvas.GetPixel(5, 29), kW);
}

TEST_F(PalmLook, ACheckBoxOfTheDefaultWidthShowsItsWholeLabel) {
    // The labels check boxes commonly carry fit a new check box as on the handheld: what is drawn
    // inside the default width is what a wide box draws, with no "..." in place of letters.
    for (const char* label : {"Done", "Show", "Note", "Edit", "Mail", "On"}) {
        SCOPED_TRACE(label);
        PALM::CheckBox box;
        const ui::Size size = box.DefaultSize();
        Place(box, 0, 0, size.cx, size.cy);
        box.SetString(ui::kPropText, label);
        PALM::CheckBox wide;
        Place(wide, 0, 0, 200, size.cy);
        wide.SetString(ui::kPropText, label);
        // Both canvases have the default size, so the wide box is cut to the same area. Equal
        // pixels then mean that the narrow box neither shortened nor moved its label.
        ui::Canvas fitted(size.cx, size.cy);
        box.Draw(&fitted);
        ui::Canvas drawnWide(size.cx, size.cy);
        wide.Draw(&drawnWide);
        EXPECT_EQ(fitted.Pixels(), drawnWide.Pixels());
    }
}

TEST_F(PalmLook, ListOutlineIsSilverOnlyWhenItDropsDownFromAPopup) {
    for (int trigger : {0, 1234}) {
        PALM::List list;
        Place(list, 10, 10, 40, 0);
        list.SetInt(PALM::kPropTriggerPopup, trigger);
        ui::Canvas canvas(60, 70);
        list.Draw(&canvas);
        // Placed with height 0, the list gives itself a height of 44 while drawing. Its outline
        // lies one pixel outside, in rows 9 and 10 + 44 = 54.
        EXPECT_EQ(list.GetRect().Height(), 44);
        EXPECT_EQ(canvas.GetPixel(30, 9), trigger ? kSilver : kB);
        EXPECT_EQ(canvas.GetPixel(30, 54), trigger ? kSilver : kB);
    }
}

TEST_F(PalmLook, MenuItemShortcutStartingWithABlankIsNotDrawn) {
    auto draw = [](const std::string& shortcut) {
        ui::MenuItem item;
        item.SetString(ui::kPropText, "Beam");
        item.SetString(ui::MenuItem::kPropShortcut, shortcut);
        item.SetRect(ui::Rect{0, 15, 80, 29});
        ui::Canvas canvas(90, 40);
        item.Draw(&canvas);
        // Handed back as a copy, because the canvas ends with this call.
        return canvas.Pixels();
    };
    EXPECT_EQ(draw(" B"), draw(""));
    // Shows that a shortcut without the blank does change the picture; an item that drew no
    // shortcut at all would also pass the check above.
    EXPECT_NE(draw("B"), draw(""));
}

TEST_F(PalmLook, MenuSeparatorIsADottedLineAcrossTheItem) {
    ui::MenuItem item;
    item.SetString(ui::kPropText, "-");
    item.SetRect(ui::Rect{10, 20, 50, 25});
    ui::Canvas canvas(60, 30);
    item.Draw(&canvas);
    // The line runs along the middle of the item: 20 + 5 / 2 = 22.
    EXPECT_EQ(canvas.GetPixel(11, 22), kB);
    EXPECT_EQ(canvas.GetPixel(12, 22), kW);
    EXPECT_EQ(canvas.GetPixel(47, 22), kB);
    EXPECT_EQ(canvas.GetPixel(48, 22), kW);
    // Dots at 11, 13 and so on up to 47 make (47 - 11) / 2 + 1 = 19. The exact count also rules
    // out a "-" drawn as text.
    EXPECT_EQ(CountOf(canvas, kB), 19);
}

TEST_F(PalmLook, HugeControlsFromAProjectFileDrawWhatTheCanvasShows) {
    // Sizes and positions of controls are not limited; a project file may hold any int. Only
    // the part that reaches the canvas is drawn, and drawing always ends.
    constexpr int kHuge = 2000000000;
    struct Pixel {
        int x, y;
        ui::Color colour;
    };
    // Each case builds its own control inside draw. Its pixels name both ink and blank places, so
    // neither an empty canvas nor a flooded one can pass.
    const struct {
        const char* what;
        std::function<void(ui::Canvas&)> draw;
        std::vector<Pixel> expected;
    } cases[] = {
        {"gadget",
         [](ui::Canvas& c) {
             // The far edges, 10 + 2000000000, still fit in an int. The gadget's outline lies on
             // its own first row and column, 10, whereas the button frames in the next cases start
             // outside, at 9 or 8.
             PALM::Gadget gadget;
             Place(gadget, 10, 10, kHuge, kHuge);
             gadget.Draw(&c);
         },
         {{10, 10, kB}, {30, 10, kB}, {10, 30, kB}, {30, 30, kW}, {9, 9, kW}}},
        {"button with a round frame",
         [](ui::Canvas& c) {
             // The frame property is left alone, so this is the frame a new button has: round,
             // with its corner pixel (9, 9) white.
             PALM::Button button;
             Place(button, 10, 10, kHuge, kHuge);
             button.Draw(&c);
         },
         {{30, 9, kB}, {9, 30, kB}, {30, 30, kW}, {9, 9, kW}}},
        {"button with a bold frame",
         [](ui::Canvas& c) {
             PALM::Button button;
             Place(button, 10, 10, kHuge, kHuge);
             button.SetInt(PALM::kPropFrame, 2);
             button.Draw(&c);
         },
         {{30, 8, kB}, {30, 9, kB}, {8, 30, kB}, {9, 30, kB}, {30, 30, kW}}},
        {"multiline field running to the end of int",
         [](ui::Canvas& c) {
             // Top plus height, 10 + INT_MAX, is more than an int can hold, so the bottom edge
             // cannot come from a plain int sum. The first dotted lines still belong at 10 + 10 =
             // 20 and at 31.
             PALM::Field field;
             Place(field, 10, 10, 20, INT_MAX);
             field.SetBool(PALM::kPropMultiline, true);
             field.Draw(&c);
         },
         {{10, 20, kB}, {11, 20, kW}, {10, 31, kB}, {10, 30, kW}, {10, 21, kW}}},
        {"multiline field starting far above the canvas",
         [](ui::Canvas& c) {
             // The field starts at row -1099999999, so the line on canvas row 0 is k = 99999999.
             // Drawing must work out the first visible line from the canvas, as stepping down from
             // the top would pass about a hundred million lines first.
             PALM::Field field;
             // Its dotted lines lie at top + 10 + 11 k: rows 0, 11, 22 and 33 of the canvas.
             Place(field, 10, 1 - 11 * 100000000, 20, INT_MAX);
             field.SetBool(PALM::kPropMultiline, true);
             field.Draw(&c);
         },
         {{10, 0, kB}, {10, 11, kB}, {10, 22, kB}, {10, 33, kB}, {11, 33, kW}, {10, 32, kW}}},
        {"scroll bar",
         [](ui::Canvas& c) {
             // The ink runs down the middle of the bar, column 10 + 7 / 2 = 13, and must still be
             // there on the last canvas row.
             PALM::Scroll scroll;
             Place(scroll, 10, 10, 7, kHuge);
             scroll.Draw(&c);
         },
         {{13, 16, kB}, {13, 39, kB}, {11, 39, kW}}},
        {"check box with a text of a million characters",
         [](ui::Canvas& c) {
             // The box is as wide as the canvas, so the place where the text is cut off can be
             // seen in column 39.
             PALM::CheckBox box;
             Place(box, 0, 0, 40, 11);
             box.SetString(ui::kPropText, std::string(1000000, 'W'));
             box.Draw(&c);
         },
         // The text is cut to what fits in front of "...", so its last column stays blank.
         {{2, 2, kB}, {39, 5, kW}}},
        {"menu bar",
         [](ui::Canvas& c) {
             // The bar's lower line reaches row 15, its exclusive bottom edge, and the pixel in
             // its top left corner stays white.
             ui::MenuBar bar;
             bar.SetRect(ui::Rect{0, 0, kHuge, 15});
             bar.Draw(&c);
         },
         {{0, 0, kW}, {1, 0, kB}, {39, 0, kB}, {39, 14, kB}, {39, 15, kB}, {20, 7, kW}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh white canvas for each case keeps the ink of one control from satisfying the
        // probes of the next.
        ui::Canvas canvas(40, 40);
        c.draw(canvas);
        for (const Pixel& p : c.expected) EXPECT_EQ(canvas.GetPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

}  // namespace
