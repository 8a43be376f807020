#pragma once

#include "kovra/model/draw/image.h"

namespace ui {

// The IDE's own small bitmaps that the Palm look draws with.
inline constexpr int kSliderBackgroundBitmap = 209;  // 161 x 19
inline constexpr int kSliderThumbBitmap = 210;       // 9 x 11
inline constexpr int kGraffitiShiftBitmap = 213;     // 12 x 12

// The picture of one of them; an empty image for any other id.
const Image& IdeBitmap(int resourceId);

}  // namespace ui
