#pragma once
// The Graffiti shift indicator: a fixed 12 x 12 picture with no name, text or events of its own.
// It has no id in the compiler record, so its object id comes from the project-node range.
#include "kovra/model/palm/control.h"
#include "kovra/model/palm/control_image.h"

namespace PALM {

class Graffiti final : public Control {
public:
    Graffiti();

    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0; }
    ui::Size DefaultSize() const override { return {12, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;

    // The indicator picture, loaded once by the drawing.
    ControlImage& Image() const { return image_; }

private:
    mutable ControlImage image_;
};

}  // namespace PALM
