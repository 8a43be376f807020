#pragma once
// A language translation file of the project, named by its path as the project stores it.
#include "kovra/model/core/interfaces.h"

namespace ui {

class LanguageFile : public Deletable, public Interactable {
public:
    static constexpr int kImage = 41;

    LanguageFile();
};

}  // namespace ui
