#pragma once
// A form's menu bar: the row of menu titles, laid out and drawn with every menu open below its
// title, as the menu designer shows it.
#include "kovra/model/core/interfaces.h"

struct MenuBarRecord;

namespace ui {

class MenuBar final : public Deletable, public Programmable, public IDrawable, public Interactable {
public:
    static constexpr int kTypeCode = 19;
    static constexpr int kImage = 18;
    static constexpr int kActionAddMenu = 20020;
    static constexpr int kWidth = 160;  // the Palm screen
    static constexpr int kHeight = 15;

    MenuBar();

    void Draw(Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    Defined* OwnerForm() override { return Parent(); }
    // Places the titles side by side and every menu's items below its title.
    void Layout() override;
    // Orders the menus from left to right.
    void SortChildren() override;
    Size DefaultSize() const override { return {kWidth, kHeight}; }

    void FromRecord(const MenuBarRecord& record);
    void ToRecord(MenuBarRecord& record) const;
};

}  // namespace ui
