#pragma once
// One pull-down menu of a menu bar: its title, and its items as children.
#include "kovra/model/core/interfaces.h"

struct MenuRecord;

namespace ui {

class Menu : public Deletable, public Programmable, public IDrawable, public Interactable {
public:
    static constexpr int kTypeCode = 14;
    static constexpr int kImage = 27;
    static constexpr int kActionAddMenuItem = 20021;
    static constexpr int kActionAddSeparator = 20027;

    // Takes its id from the file range: the compiler record gives menus no id of their own.
    Menu();

    void Draw(Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    Defined* OwnerForm() override { return Parent() ? Parent()->Parent() : nullptr; }
    // Orders the items from top to bottom.
    void SortChildren() override;
    Size DefaultSize() const override { return {0, 0}; }

    void FromRecord(const MenuRecord& record);
    void ToRecord(MenuRecord& record) const;
};

}  // namespace ui
