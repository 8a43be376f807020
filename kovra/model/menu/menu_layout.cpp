// Layout of a menu bar as the menu designer shows it: titles side by side along the bar, and
// each menu open below its title, as wide as its widest line so that open menus never overlap.
#include <algorithm>
#include <vector>

#include "kovra/model/draw/palm_font.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/menu/menu_shared.h"

namespace ui {

namespace {

constexpr int kMenuFont = 1;  // Palm Bold, as the handheld draws menus
constexpr int kFirstTitleGap = 8;
constexpr int kTitleGap = 6;
constexpr int kTitleTop = 2;
constexpr int kTitleBottom = 14;
constexpr int kFirstItemTop = 15;
constexpr int kSeparatorHeight = 5;
constexpr int kItemHeight = 14;

std::string TextOf(const Defined& object, int id) {
    if (!object.HasProp(id)) return {};
    const prop& p = object.GetProp(id);
    return p.Type() == kTypeString ? p.GetString() : std::string();
}

int ItemWidth(const MenuItem& item) {
    const std::string text = TextOf(item, kPropText);
    const std::string shortcut = TextOf(item, MenuItem::kPropShortcut);
    if (HasShortcutText(shortcut))
        return ide::MeasureText(text, kMenuFont) + ide::MeasureText(kCommandStroke, kMenuFont) +
               ide::MeasureText(shortcut, kMenuFont) + 21;
    return ide::MeasureText(text, kMenuFont) + 8;
}

}  // namespace

void MenuBar::Layout() {
    Rect bar = GetRect();
    bar.left = 0;
    bar.top = 0;
    bar.bottom = kHeight;
    int cursor = kFirstTitleGap;
    for (const auto& child : Children()) {
        auto* menu = dynamic_cast<Menu*>(child.get());
        if (!menu) return;  // not a strict menu tree: leave the bar as it was
        const int left = cursor + kTitleGap;
        int width = ide::MeasureText(TextOf(*menu, kPropText), kMenuFont) + 6;

        std::vector<MenuItem*> items;
        int y = kFirstItemTop;
        for (const auto& grandchild : menu->Children()) {
            auto* item = dynamic_cast<MenuItem*>(grandchild.get());
            if (!item) return;
            const int itemWidth = ItemWidth(*item);
            const int bottom = y + (item->IsSeparator() ? kSeparatorHeight : kItemHeight);
            width = std::max(width, itemWidth);
            item->SetRect({left, y, left + itemWidth, bottom});
            items.push_back(item);
            y = bottom;
        }
        for (MenuItem* item : items) {
            Rect r = item->GetRect();
            r.right = left + width;
            item->SetRect(r);
        }
        menu->SetRect({left, kTitleTop, left + width, kTitleBottom});
        cursor = left + width;
        bar.right = cursor + kFirstTitleGap;
    }
    if (bar.Width() < kWidth) bar.right = bar.left + kWidth;
    SetRect(bar);
}

}  // namespace ui
