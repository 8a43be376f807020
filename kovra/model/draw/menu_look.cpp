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
    const int l = box.left, t = box.top, r = box.right, b = box.bottom;
    dc.FillSolidRect(box, kWhite);
    ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kBlack});
    dc.Line(l + 2, b, r - 2, b);
    dc.Line(r - 1, t + 2, r - 1, b - 1);
    dc.Line(l + 1, t, r - 2, t);
    dc.Line(l + 1, b - 1, r - 2, b - 1);
    dc.Line(l, t + 1, l, b - 1);
    dc.Line(r - 2, t + 1, r - 2, b);
}

}  // namespace

void DrawMenuBar(ui::IDrawable& bar, ui::Canvas& dc) { DrawMenuBox(dc, bar.GetRect()); }

void DrawMenu(ui::IDrawable& menu, ui::Canvas& dc) {
    int itemsHeight = 0;
    for (const auto& child : menu.Children()) {
        if (!IsMenuItem(child.get())) return;
        itemsHeight += dynamic_cast<const ui::IDrawable&>(*child).GetRect().Height();
    }
    ui::Rect r = menu.GetRect();
    dc.FillSolidRect(r, kWhite);
    {
        ui::ScopedFont font(dc, kBoldFont);
        ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
        ui::Rect text = r;
        dc.DrawText(TextProp(menu, kPropText), text, ui::kTextVCenter);
    }
    if (!menu.Children().empty()) DrawMenuBox(dc, ui::Rect{r.left, r.bottom, r.right, r.bottom + 3 + itemsHeight});
}

void DrawMenuItem(ui::IDrawable& item, ui::Canvas& dc) {
    const ui::Rect r = item.GetRect();
    const int l = r.left, t = r.top, rr = r.right, b = r.bottom;
    dc.FillSolidRect(ui::Rect{l + 1, t, rr - 2, b}, kWhite);
    const std::string text = TextProp(item, kPropText);
    if (text == "-") {
        ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Dot, kBlack});
        dc.Line(l + 1, (t + b) / 2, rr - 2, (t + b) / 2);
        return;
    }
    ui::ScopedFont font(dc, kBoldFont);
    ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
    ui::Rect textRect{l + 4, t, rr, b};
    dc.DrawText(text, textRect, ui::kTextBottom);
    const std::string shortcut = TextProp(item, kPropShortcut);
    if (!ui::HasShortcutText(shortcut)) return;
    ui::Rect shortcutRect{l, t, rr - 5, b};
    dc.DrawText(shortcut, shortcutRect, ui::kTextRight | ui::kTextBottom);
    ui::Rect strokeRect{l, t, rr - 5 - ide::MeasureText(shortcut, kBoldFont) - 1, b};
    dc.DrawText(kCommandStroke, strokeRect, ui::kTextRight | ui::kTextBottom);
}

}  // namespace palmdraw
