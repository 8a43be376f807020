/*
 * Paints the menu bar's box, each menu's title with the open box below it, and the single items.
 * The functions do not call one another for their children, so the caller has to draw from the
 * outside in: bar, menu, then items, because each step fills its area with white. Rectangles come
 * from the objects themselves, and the menu's box is sized from the heights of its items.
 */
#include <string>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/draw/palm_look.h"
#include "kovra/model/draw/props_read.h"
#include "kovra/model/menu/menu_item.h"

// The Palm look of a menu bar with all its menus open below their titles.
namespace palmdraw {

namespace {

using ui::kPropText;
constexpr int kPropShortcut = ui::MenuItem::kPropShortcut;

constexpr int kBoldFont = 1;
// The Palm's command stroke, drawn before a menu item's shortcut letter.
const std::string kCommandStroke = "\xC2\x9D";

bool IsMenuItem(const ui::Defined* object) { return ui::TypeName(object) == "class ui::MenuItem"; }

// The white box with its frame and its shadow on the right and below (lines leave out their
// end points).
void DrawMenuBox(ui::Canvas& dc, const ui::Rect& box) {
    // For a box of 0, 0, 20, 10 the frame runs along columns 0 and 18 and rows 0 and 9 with its
    // corner pixels left out. The shadow takes column 19, rows 2 to 8, and row 10, columns 2 to
    // 17, so it reaches one row below the rectangle.
    const int l = box.left, t = box.top, r = box.right, b = box.bottom;
    dc.FillSolidRect(box, kWhite);
    ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kBlack});
    dc.Line(Plus(l, 2), b, Plus(r, -2), b);
    dc.Line(Plus(r, -1), Plus(t, 2), Plus(r, -1), Plus(b, -1));
    dc.Line(Plus(l, 1), t, Plus(r, -2), t);
    dc.Line(Plus(l, 1), Plus(b, -1), Plus(r, -2), Plus(b, -1));
    dc.Line(l, Plus(t, 1), l, Plus(b, -1));
    dc.Line(Plus(r, -2), Plus(t, 1), Plus(r, -2), b);
}

}  // namespace

void DrawMenuBar(ui::IDrawable& bar, ui::Canvas& dc) { DrawMenuBox(dc, bar.GetRect()); }

void DrawMenu(ui::IDrawable& menu, ui::Canvas& dc) {
    int itemsHeight = 0;
    for (const auto& child : menu.Children()) {
        // One child of another type leaves the whole menu undrawn; the test also comes before the
        // cast, which throws on an object that is not drawable.
        if (!IsMenuItem(child.get())) return;
        itemsHeight = Plus(itemsHeight, dynamic_cast<const ui::IDrawable&>(*child).GetRect().Height());
    }
    ui::Rect r = menu.GetRect();
    dc.FillSolidRect(r, kWhite);
    {
        ui::ScopedFont font(dc, kBoldFont);
        ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
        ui::Rect text = r;
        dc.DrawText(TextProp(menu, kPropText), text, ui::kTextVCenter);
    }
    // Three pixels are added to the items' sum: three items of 11 give a box 36 high.
    if (!menu.Children().empty()) DrawMenuBox(dc, ui::Rect{r.left, r.bottom, r.right, Plus(Plus(r.bottom, 3), itemsHeight)});
}

void DrawMenuItem(ui::IDrawable& item, ui::Canvas& dc) {
    const ui::Rect r = item.GetRect();
    const int l = r.left, t = r.top, rr = r.right, b = r.bottom;
    // Stops short of the columns where a menu box of the same width has its left frame, right
    // frame and shadow.
    dc.FillSolidRect(ui::Rect{Plus(l, 1), t, Plus(rr, -2), b}, kWhite);
    const std::string text = TextProp(item, kPropText);
    if (text == "-") {
        ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Dot, kBlack});
        // Summed in a wider type, as two large coordinates could overflow int.
        const int middle = static_cast<int>((static_cast<long long>(t) + b) / 2);
        dc.Line(Plus(l, 1), middle, Plus(rr, -2), middle);
        return;
    }
    ui::ScopedFont font(dc, kBoldFont);
    ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
    ui::Rect textRect{Plus(l, 4), t, rr, b};
    dc.DrawText(text, textRect, ui::kTextBottom);
    const std::string shortcut = TextProp(item, kPropShortcut);
    if (!ui::HasShortcutText(shortcut)) return;
    ui::Rect shortcutRect{l, t, Plus(rr, -5), b};
    dc.DrawText(shortcut, shortcutRect, ui::kTextRight | ui::kTextBottom);
    // Measured in the font selected above, or the stroke would be misplaced. With a right edge of
    // 100 and a shortcut 6 wide, the letter fills columns 89 to 94 and the stroke ends before 88,
    // one column clear.
    ui::Rect strokeRect{l, t, Plus(Plus(rr, -6), -ide::MeasureText(shortcut, kBoldFont)), b};
    dc.DrawText(kCommandStroke, strokeRect, ui::kTextRight | ui::kTextBottom);
}

}  // namespace palmdraw
