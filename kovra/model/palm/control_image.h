#pragma once
// The picture a control keeps between drawings (graphic buttons, bitmap controls, the Graffiti
// indicator): what was loaded, from where, and which colour shows the form through.
#include <string>

#include "kovra/model/draw/image.h"

namespace PALM {

struct ControlImage {
    static constexpr ui::Color kDefaultKey = 0xFF80FF;

    ui::Image image;
    std::string path;  // the file last loaded; empty for a built-in picture
    ui::Color key = kDefaultKey;

    bool Loaded() const { return !image.Empty(); }
    void Release() {
        image = {};
        path.clear();
    }
};

}  // namespace PALM
