#pragma once
// A button of a form that acts when tapped, drawn with a frame, a text or a bitmap.
#include "kovra/model/palm/control.h"
#include "kovra/model/palm/control_image.h"

namespace PALM {

class Button final : public Control {
public:
    Button();

    int Refresh() override;
    void Draw(ui::Canvas* dc) override;
    int GetHandleMask() const override { return 0xFF; }
    ui::Size DefaultSize() const override { return {40, 12}; }
    void FromControlRecord(const ControlRecord& record) override;
    void ToControlRecord(ControlRecord& record) override;

    // The picture of a graphic button, loaded again at every drawing.
    ControlImage& Image() const { return image_; }

private:
    mutable ControlImage image_;
};

}  // namespace PALM
