#pragma once
// A gadget: an area of a form drawn and handled by a structure declared in one of the project's
// gadget declaration files, whose events it then offers.
#include "kovra/model/palm/control.h"

namespace PALM {

class Gadget : public Control {
public:
    // Symbol kind of a gadget declaration in a gadget file.
    static constexpr int kDeclarationKind = 4;

    Gadget();

    int Refresh() override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xFF; }
    ui::Size DefaultSize() const override { return {60, 60}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;
};

}  // namespace PALM
