#pragma once
// A text field of a form, one line or several; its height follows its lines and font.
#include <string>

#include "kovra/model/palm/control.h"

namespace PALM {

class Field : public Control {
public:
    // The largest Max chars the handheld's field accepts.
    static constexpr int kMaxCharsLimit = 65534;

    Field();

    int Refresh() override;
    bool Validate(int id, ui::Variant value, std::string* message) override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xA0; }
    ui::Size DefaultSize() const override { return {60, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
