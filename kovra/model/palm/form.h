#pragma once
// A Palm OS form: a 160 x 160 screen with a title, optional modal frame, help text, menu bar and
// default button, holding its controls and at most one menu bar as children.
#include <string>

#include "kovra/model/core/interfaces.h"

struct FormRecord;

namespace PALM {

class Form final : public ui::Deletable,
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

    // While a form is filled from its record, every control read would refresh the whole form
    // again; under the hold the form's refresh does nothing, and the reader refreshes it once.
    class RefreshHold {
    public:
        explicit RefreshHold(Form& form) : form_(form) { ++form_.refreshHolds_; }
        ~RefreshHold() { --form_.refreshHolds_; }
        RefreshHold(const RefreshHold&) = delete;
        RefreshHold& operator=(const RefreshHold&) = delete;

    private:
        Form& form_;
    };

private:
    int refreshHolds_ = 0;
};

}  // namespace PALM
