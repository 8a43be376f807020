#pragma once
// The application icon node: the large and small launcher icon images by colour depth and
// density, or a Mintrel-style resource text that overrides them.
#include "kovra/model/core/interfaces.h"

struct IconRecord;

namespace ui {

class Icon : public Interactable {
public:
    static constexpr int kTypeCode = 18;
    static constexpr int kImage = 23;

    static constexpr int kPropSmallResource = 76;
    static constexpr int kPropLargeResource = 77;
    // The first of the ten image properties of each size: 1-bit, 2-bit, 4-bit, 8-bit, 16-bit,
    // then the same five in high density.
    static constexpr int kPropFirstSmallImage = 49;
    static constexpr int kPropFirstLargeImage = 59;
    static constexpr int kImagesPerSize = 10;

    Icon();

    void FromRecord(const IconRecord& record);
    void ToRecord(IconRecord& record) const;
};

}  // namespace ui
