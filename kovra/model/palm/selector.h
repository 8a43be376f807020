#pragma once
// A selector trigger: a dotted box around a text that opens a picker; its width follows the text.
#include "kovra/model/palm/control.h"

namespace PALM {

class Selector : public Control {
public:
    Selector();

    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0x50; }
    ui::Size DefaultSize() const override { return {40, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
