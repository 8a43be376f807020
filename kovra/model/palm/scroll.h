#pragma once
// A vertical scroll bar of a form, 7 pixels wide.
#include "kovra/model/palm/control.h"

namespace PALM {

class Scroll : public Control {
public:
    Scroll();

    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xFF; }
    ui::Size DefaultSize() const override { return {7, 80}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
