#pragma once
// A check box with its label text; its height follows its font.
#include "kovra/model/palm/control.h"

namespace PALM {

class CheckBox : public Control {
public:
    CheckBox();

    int Refresh() override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xA0; }
    ui::Size DefaultSize() const override { return {40, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
