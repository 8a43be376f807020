#pragma once
// A list of items on a form, shown in place or dropped down from a popup trigger; its height is
// always its visible rows times its font's line height.
#include "kovra/model/palm/control.h"

namespace PALM {

class List : public Control {
public:
    List();

    int Refresh() override;
    // Also brings H up to date with Visible and Font, so every reader sees the true height.
    ui::Rect GetRect() const override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xA0; }
    ui::Size DefaultSize() const override { return {60, 44}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;

    // Visible rows times the Font's line height.
    int VisibleHeight() const;
};

}  // namespace PALM
