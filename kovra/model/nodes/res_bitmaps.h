#pragma once
// The folder of a project's bitmap resources.
#include "kovra/model/core/interfaces.h"

namespace ui {

class ResBitmaps : public Interactable {
public:
    static constexpr int kImage = 25;
    static constexpr int kActionAddBitmapFiles = 20018;

    ResBitmaps();
    std::string Name() const override { return "Bitmaps"; }
    bool CanPaste() const override { return true; }
};

}  // namespace ui
