#pragma once
// A bitmap resource of the project shown on a form; its size follows the image.
#include <string>

#include "kovra/model/palm/control.h"
#include "kovra/model/palm/control_image.h"

namespace PALM {

class Bitmap : public Control {
public:
    Bitmap();

    int Refresh() override;
    // Never refuses a Bitmap choice; a new one drops the loaded image so the next drawing shows it.
    bool Validate(int id, ui::Variant value, std::string* message) override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    ui::Size DefaultSize() const override { return {32, 32}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;

    // The image loaded by the drawing, kept until the Bitmap property changes.
    ControlImage& Image() const { return image_; }

private:
    mutable ControlImage image_;
};

}  // namespace PALM
