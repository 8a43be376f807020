// The pictures of the project trees' items, one per image index of the model's tree nodes.
#pragma once

class wxImageList;

namespace designers {

inline constexpr int kTreeImageCount = 42;

// A new list of 16 x 16 pictures; the caller owns it.
wxImageList* MakeTreeImages();

}  // namespace designers
