#pragma once
// The folder of a project's string resources.
#include "kovra/model/core/interfaces.h"

namespace ui {

class ResStrings : public Interactable {
public:
    static constexpr int kImage = 26;
    static constexpr int kActionAddString = 20022;

    ResStrings();
    std::string Name() const override { return "Strings"; }
    bool CanPaste() const override { return true; }
};

}  // namespace ui
