// The canvas follows the drawing rules of the desktop GDI that the Palm look relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/palm_font.h"

namespace {

constexpr ui::Color kW = 0xFFFFFF;
constexpr ui::Color kB = 0x000000;
// Red is the low byte of a ui::Color.
constexpr ui::Color kRed = 0x0000FF;

// The rows of a canvas region as text: '#' for black, '.' for white, 'o' for anything else.
std::vector<std::string> Rows(const ui::Canvas& c, int x0, int y0, int w, int h) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string row;
        for (int x = x0; x < x0 + w; ++x) {
            const ui::Color p = c.GetPixel(x, y);
            row += p == kB ? '#' : p == kW ? '.' : 'o';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Canvas, RectangleLeavesOutRightAndBottomEdges) {
    ui::Canvas c(8, 8);
    c.SelectBrush(ui::Brush{ui::BrushStyle::Solid, kRed});
    // The outline covers x 1 to 5 and y 1 to 4; column 6 and row 5 stay white.
    c.Rectangle(ui::Rect{1, 1, 6, 5});
    EXPECT_EQ(Rows(c, 0, 0, 7, 6), (std::vector<std::string>{".......", ".#####.", ".#ooo#.", ".#ooo#.",
                                                                ".#####.", "......."}));
}

TEST(Canvas, RectangleWithoutPenIsOnePixelSmaller) {
    ui::Canvas c(6, 6);
    c.SelectPen(ui::Pen{ui::PenStyle::Null, 0});
    c.SelectBrush(ui::Brush{ui::BrushStyle::Solid, kB});
    // With a pen this rectangle would cover 3 by 3 pixels, x and y from 1 to 3. Without one the
    // fill stops a pixel earlier, at 2.
    c.Rectangle(ui::Rect{1, 1, 4, 4});
    EXPECT_EQ(Rows(c, 0, 0, 5, 5), (std::vector<std::string>{".....", ".##..", ".##..", ".....", "....."}));
}

TEST(Canvas, LineLeavesOutItsEndPoint) {
    ui::Canvas c(6, 3);
    c.Line(0, 1, 4, 1);
    EXPECT_EQ(Rows(c, 0, 1, 6, 1)[0], "####..");
    ui::Canvas d(4, 4);
    d.Line(0, 0, 3, 3);
    EXPECT_EQ(Rows(d, 0, 0, 4, 4), (std::vector<std::string>{"#...", ".#..", "..#.", "...."}));
}

TEST(Canvas, DottedPenSetsEveryOtherPixelFromTheStart) {
    ui::Canvas c(9, 1);
    c.SelectPen(ui::Pen{ui::PenStyle::Dot, kB});
    // Dots fall on 0, 2, 4, 6 and 8. The end point 9 is left out like that of a solid line.
    c.Line(0, 0, 9, 0);
    EXPECT_EQ(Rows(c, 0, 0, 9, 1)[0], "#.#.#.#.#");
}

TEST(Canvas, DotsKeepTheirPlaceWhereALineStartsOutsideTheCanvas) {
    // Pixels left out by the clip still count in the pattern, in both directions of travel.
    ui::Canvas c(6, 6);
    c.SelectPen(ui::Pen{ui::PenStyle::Dot, kB});
    c.Line(-5, 0, 6, 0);      // dots at -5, -3, -1, 1, 3, 5
    c.Line(10, 2, -1, 2);     // dots at 10, 8, 6, 4, 2, 0
    c.Line(4, -100, 4, 200);  // dots at even rows
    c.SelectPen(ui::Pen{ui::PenStyle::Solid, kB});
    // Spans 1.8 billion rows, which still fits a 32-bit int. Stepping through each of them would
    // make the test crawl, so the line has to be cut to the canvas by arithmetic.
    c.Line(1, 900000000, 1, -900000000);  // the whole column, end point and all far away
    // Row 0 shows the dots at 1, 3 and 5 of the first line plus the one at 4 from the dotted
    // column; column 1 is the solid line.
    EXPECT_EQ(Rows(c, 0, 0, 6, 6), (std::vector<std::string>{".#.###", ".#....", "###.#.", ".#....", ".#..#.",
                                                                ".#...."}));
}

TEST(Canvas, RoundRectCutsItsCorners) {
    ui::Canvas c(12, 8);
    c.SelectBrush(ui::Brush{ui::BrushStyle::Null, 0});
    // The corner ellipse is 8 high in a rectangle of 7, so the upper and lower curves nearly meet.
    // Column 10 and row 7 stay free, as with Rectangle.
    c.RoundRect(ui::Rect{0, 0, 10, 7}, 8, 8);
    EXPECT_EQ(Rows(c, 0, 0, 11, 7), (std::vector<std::string>{"..######...", ".#......#..", "#........#.",
                                                                 "#........#.", "#........#.", ".#......#..",
                                                                 "..######..."}));
}

TEST(Canvas, PolygonIsFilledAndOutlined) {
    ui::Canvas c(8, 5);
    c.SelectBrush(ui::Brush{ui::BrushStyle::Solid, kB});
    // The first point is not repeated: the polygon closes itself from (0, 3) to (3, 0). Its bottom
    // row includes x = 6, because each edge's end point is the start of the next.
    const ui::Point up[] = {{3, 0}, {6, 3}, {0, 3}};
    c.Polygon(up);
    EXPECT_EQ(Rows(c, 0, 0, 8, 4), (std::vector<std::string>{"...#....", "..###...", ".#####..", "#######."}));
}

TEST(Canvas, ClipRectangleLimitsEveryOperation) {
    ui::Canvas c(6, 6);
    c.SetClip(ui::Rect{2, 2, 4, 4});
    c.FillSolidRect(ui::Rect{0, 0, 6, 6}, kB);
    // Inside the clip the fill has already made everything black, so this line could only show
    // where it must not, outside.
    c.Line(0, 0, 6, 6);
    EXPECT_EQ(Rows(c, 0, 0, 6, 6), (std::vector<std::string>{"......", "......", "..##..", "..##..", "......",
                                                                "......"}));
}

TEST(Canvas, TextMeasuresItsLongestLineAndAllLines) {
    ui::Canvas c(100, 100);
    // The right and bottom given here are too small on purpose: measuring keeps the left and top,
    // and replaces the other two.
    ui::Rect r{5, 7, 6, 8};
    const int height = c.DrawText("ab\nabcd\nc", r, ui::kTextCalcRect);
    EXPECT_EQ(height, 3 * palm::kFonts[0].height);
    EXPECT_EQ(r, (ui::Rect{5, 7, 5 + ide::MeasureText("abcd", 0), 7 + 3 * palm::kFonts[0].height}));
}

TEST(Canvas, VerticalCentringAppliesToSingleLinesOnly) {
    // The font may leave blank rows above the letter. Taking the difference of two first ink rows
    // cancels them, so only the shift by centring remains.
    auto firstInkRow = [](const ui::Canvas& c) {
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x)
                if (c.GetPixel(x, y) == kB) return y;
        return -1;
    };
    ui::Canvas single(40, 40), multi(40, 40);
    ui::Rect r{0, 0, 40, 31};
    single.DrawText("T", r, ui::kTextVCenter | ui::kTextSingleLine);
    // DrawText takes the rectangle by reference and may change it, so it is set afresh before the
    // next call.
    r = ui::Rect{0, 0, 40, 31};
    multi.DrawText("T", r, ui::kTextVCenter);
    EXPECT_EQ(firstInkRow(single) - firstInkRow(multi), (31 - palm::kFonts[0].height) / 2);
}

TEST(Canvas, EndEllipsisKeepsTextInsideItsRectangle) {
    ui::Canvas c(60, 20);
    ui::Rect r{0, 0, 30, 11};
    c.DrawText("a very long text indeed", r, ui::kTextSingleLine | ui::kTextEndEllipsis);
    for (int y = 0; y < 20; ++y)
        for (int x = 30; x < 60; ++x) ASSERT_EQ(c.GetPixel(x, y), kW) << x << "," << y;
    ui::Canvas plain(60, 20);
    r = ui::Rect{0, 0, 30, 11};
    plain.DrawText("a very", r, ui::kTextSingleLine);
    // Guards against the long text being cut down to a plain "a very" with no sign that something
    // is missing.
    EXPECT_NE(c.Pixels(), plain.Pixels());
}

TEST(Canvas, OpaqueTextFillsItsCellWithTheBackground) {
    ui::Rect r{0, 0, 40, 20};
    // A red canvas makes the white text background visible. Pixel (0, 0) lies in the cell of the
    // "x" but carries no ink, so it shows the background mode alone.
    ui::Canvas c(40, 20, kRed);
    c.DrawText("x", r, 0);
    EXPECT_EQ(c.GetPixel(0, 0), kW);
    ui::Canvas d(40, 20, kRed);
    d.SetBkMode(ui::BackgroundMode::Transparent);
    d.DrawText("x", r, 0);
    EXPECT_EQ(d.GetPixel(0, 0), kRed);
}

TEST(Canvas, TransparentBlitLeavesKeyColouredPixelsAlone) {
    ui::Image img{2, 1, {0xFF80FF, kB}};
    ui::Canvas c(2, 1, kRed);
    c.BlitTransparent(img, ui::Rect{0, 0, 2, 1}, 0, 0, 0xFF80FF);
    EXPECT_EQ(c.GetPixel(0, 0), kRed);
    EXPECT_EQ(c.GetPixel(1, 0), kB);
}

TEST(Canvas, ScaledRepeatsEachPixelAsABlock) {
    ui::Canvas c(2, 1);
    c.SetPixel(1, 0, kB);
    // The black pixel at x = 1 becomes columns 3 to 5 in all three rows.
    const ui::Canvas z = c.Scaled(3);
    ASSERT_EQ(z.Width(), 6);
    ASSERT_EQ(z.Height(), 3);
    EXPECT_EQ(Rows(z, 0, 0, 6, 3), (std::vector<std::string>{"...###", "...###", "...###"}));
}

TEST(Canvas, ScopedSelectionsRestoreThePreviousState) {
    ui::Canvas c(1, 1);
    {
        // Both selections last until the closing brace, where their destructors put back the pen
        // and font found on entry, here a fresh canvas's solid black pen and font 0.
        ui::ScopedPen pen(c, ui::Pen{ui::PenStyle::Dot, kRed});
        ui::ScopedFont font(c, 2);
        EXPECT_EQ(c.CurrentPen().color, kRed);
        EXPECT_EQ(c.CurrentFont(), 2);
    }
    EXPECT_EQ(c.CurrentPen().color, kB);
    EXPECT_EQ(c.CurrentPen().style, ui::PenStyle::Solid);
    EXPECT_EQ(c.CurrentFont(), 0);
}

}  // namespace
