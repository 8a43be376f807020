#pragma once
// The folder of a project's language translation files.
#include "kovra/model/core/interfaces.h"

namespace ui {

class LanguageFiles : public Interactable {
public:
    static constexpr int kImage = 40;
    static constexpr int kActionAddLanguageFile = 20037;

    LanguageFiles();
};

}  // namespace ui
