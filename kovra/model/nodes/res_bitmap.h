#pragma once
// A bitmap resource: image files by colour depth and density, or a Mintrel-style resource text
// that overrides them.
#include <string>

#include "kovra/model/core/interfaces.h"

struct BitmapRecord;

namespace ui {

class ResBitmap final : public Deletable, public Interactable {
public:
    static constexpr int kImage = 24;

    static constexpr int kPropResource = 75;
    // The ten image properties: 1-bit, 2-bit, 4-bit, 8-bit, 16-bit, then the same five in high
    // density.
    static constexpr int kPropFirstImage = 39;
    static constexpr int kImageCount = 10;

    ResBitmap();
    bool CanCopy() const override { return true; }

    void FromRecord(const BitmapRecord& record);
    void ToRecord(BitmapRecord& record) const;
};

// The image file that draws the bitmap resource of that id in the current project: its deepest
// low-density image that is set, made absolute against the project folder. False when the
// project has no such object or none of those images is set.
bool BitmapResourceImageFile(int bitmapId, std::string* path);

}  // namespace ui
