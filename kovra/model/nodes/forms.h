#pragma once
// The folder of a project's forms. It keeps id 0, so that a lookup of id 0 finds it.
#include "kovra/model/core/interfaces.h"

namespace ui {

class Forms final : public Interactable {
public:
    static constexpr int kImage = 3;
    static constexpr int kActionAddForm = 20003;

    Forms();
    std::string Name() const override { return "Forms"; }
};

}  // namespace ui
