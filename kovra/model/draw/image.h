#pragma once

#include <cstdint>
#include <vector>

namespace ui {

// Colours are 0x00BBGGRR, as the Palm look's colour constants are written.
using Color = std::uint32_t;

constexpr Color Rgb(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// An RGB picture in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace ui
