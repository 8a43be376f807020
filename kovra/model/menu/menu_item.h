#pragma once
// One line of a menu: a command with an optional shortcut character, or a separator (Text
// exactly "-").
#include <string>

#include "kovra/model/core/interfaces.h"

struct MenuItemRecord;

namespace ui {

class MenuItem final : public Deletable, public Programmable, public IDrawable, public Interactable {
public:
    static constexpr int kTypeCode = 17;
    static constexpr int kImage = 28;
    static constexpr int kPropShortcut = 24;
    static constexpr int kPropSystemMenu = 211;
    static constexpr int kActionInsertSeparator = 20035;
    static constexpr int kActionInsertMenuItem = 20036;

    MenuItem();

    // A separator's Text is exactly "-".
    bool IsSeparator() const;

    void Draw(Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    Defined* OwnerForm() override;
    Size DefaultSize() const override { return {0, 0}; }

    void FromRecord(const MenuItemRecord& record);
    void ToRecord(MenuItemRecord& record) const;
};

// The system commands a menu item may stand for, after "(None)" 0; empties the list first.
void FillMenuCommandChoices(prop& property);

}  // namespace ui
