/*
 * Draws a form's outline and title, as a bar across a modal form or as a tab standing on a line
 * for other forms. DrawForm reads the rectangle and title once and hands them to the painter that
 * fits. Pen, brush, font and text style are changed through scoped objects, so the caller's
 * settings return afterwards.
 */
#include <string>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/palm_look.h"
#include "kovra/model/draw/props_read.h"
#include "kovra/model/palm/palm_props.h"

namespace palmdraw {

namespace {

using PALM::kPropHelp;
using PALM::kPropModal;
using PALM::kPropTitle;

constexpr int kBoldFont = 1;
constexpr int kSymbol11Font = 4;
constexpr unsigned kCentredLine = ui::kTextCenter | ui::kTextVCenter | ui::kTextSingleLine | ui::kTextEndEllipsis;

void DrawModalFrame(ui::IDrawable& form, ui::Canvas& dc, const ui::Rect& r, const std::string& title) {
    ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kTitleColor});
    // Filled with the brush the caller has selected, so it must come before the bar and texts,
    // which it would otherwise cover.
    dc.RoundRect(r, 6, 6);
    ui::Rect bar{Plus(r.left, 1), r.top, Plus(r.right, -1), Plus(r.top, 12)};
    {
        ui::ScopedBrush brush(dc, ui::Brush{ui::BrushStyle::Solid, kTitleColor});
        dc.Rectangle(bar);
    }
    {
        ui::ScopedFont font(dc, kBoldFont);
        ui::ScopedTextStyle style(dc, kWhite, ui::BackgroundMode::Transparent);
        ui::Rect text = bar;
        dc.DrawText(" " + title + " ", text, kCentredLine);
    }
    if (IntProp(form, kPropHelp) != 0) {
        ui::ScopedFont font(dc, kSymbol11Font);
        // The background colour is not set here: the opaque block behind the mark takes the
        // canvas's current one.
        ui::ScopedTextStyle style(dc, kTitleColor, ui::BackgroundMode::Opaque);
        ui::Rect mark{Plus(bar.left, 1), Plus(bar.top, 1), Plus(bar.right, -1), Plus(bar.bottom, -1)};
        dc.DrawText("$", mark,
                    ui::kTextRight | ui::kTextVCenter | ui::kTextSingleLine | ui::kTextNoPrefix | ui::kTextEndEllipsis);
    }
}

void DrawTitleTab(ui::Canvas& dc, const ui::Rect& r, const std::string& title) {
    {
        ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kSilver});
        dc.Rectangle(r);
    }
    // Selected before measuring, since the tab's width follows from the text: a 40-pixel title on
    // a form at left 10 gives a right edge of 10 + 40 + 5 = 55.
    ui::ScopedFont font(dc, kBoldFont);
    ui::Rect tab{r.left, r.top, r.right, Plus(r.top, 15)};
    ui::Rect measured = tab;
    dc.DrawText(title, measured, ui::kTextCalcRect);
    tab.right = Plus(Plus(r.left, measured.Width()), 5);
    {
        ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kTitleColor});
        ui::ScopedBrush brush(dc, ui::Brush{ui::BrushStyle::Solid, kTitleColor});
        dc.RoundRect(tab, 4, 4);
    }
    // The tab stands on a two-pixel line across the whole form.
    dc.FillSolidRect(ui::Rect{r.left, Plus(tab.bottom, -2), r.right, tab.bottom}, kTitleColor);
    // Widened only after the box is painted, so the title gains a pixel of room while the tab
    // keeps its size.
    tab.right = Plus(tab.right, 1);
    ui::ScopedTextStyle style(dc, kWhite, ui::BackgroundMode::Transparent);
    dc.DrawText(title, tab, kCentredLine);
}

}  // namespace

void DrawForm(ui::IDrawable& form, ui::Canvas& dc) {
    const ui::Rect r = form.GetRect();
    const std::string title = TextProp(form, kPropTitle);
    // Without a title even a modal form gets only its corner marks.
    if (title.empty()) {
        ui::DrawCornerMarks(&form, &dc, 0);
        return;
    }
    if (BoolProp(form, kPropModal)) DrawModalFrame(form, dc, r, title);
    else DrawTitleTab(dc, r, title);
}

}  // namespace palmdraw
