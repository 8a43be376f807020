#pragma once
// A Palm OS form: a 160 x 160 screen with a title, optional modal frame, help text, menu bar and
// default button, holding its controls and at most one menu bar as children.
#include <string>

#include "kovra/model/core/interfaces.h"

struct FormRecord;

namespace PALM {

class Form : public ui::Deletable,
             public ui::Programmable,
             public ui::IDrawable,
             public ui::Interactable,
             public ui::IResizeable {
public:
    static constexpr int kMaxSize = 160;

    Form();

    int Refresh() override;
    bool Validate(int id, ui::Variant value, std::string* message) override;

    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xFF; }
    ui::Defined* OwnerForm() override { return this; }
    ui::Size DefaultSize() const override { return {kMaxSize, kMaxSize}; }

    bool CanCopy() const override { return false; }
    bool CanPaste() const override { return true; }

    void ToFormRecord(FormRecord& record) const;
    void FromFormRecord(const FormRecord& record);
};

}  // namespace PALM
