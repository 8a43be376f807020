#pragma once
// The root of a project's file tree ("Project File").
#include "kovra/model/core/interfaces.h"

namespace ui {

class AppFile : public Interactable {
public:
    static constexpr int kImage = 36;

    AppFile();
};

}  // namespace ui
