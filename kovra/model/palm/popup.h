#pragma once
// A popup trigger: an arrow and a text that drop down a list; its width follows the text and
// its height the font.
#include "kovra/model/palm/control.h"

namespace PALM {

class Popup : public Control {
public:
    Popup();

    int Refresh() override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    ui::Size DefaultSize() const override { return {40, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
