#pragma once
// A horizontal slider, drawn with the built-in images or with two bitmap resources of the
// project when Custom is on.
#include "kovra/model/palm/control.h"

namespace PALM {

class Slider : public Control {
public:
    Slider();

    int Refresh() override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xFF; }
    ui::Size DefaultSize() const override { return {80, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
