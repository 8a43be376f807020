#pragma once
// A static text of a form; its size follows its text and font.
#include "kovra/model/palm/control.h"

namespace PALM {

class Label : public Control {
public:
    Label();

    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    ui::Size DefaultSize() const override { return {60, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
