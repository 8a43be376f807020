// Any bytes given to the .bmp reader must neither crash it nor make it allocate beyond the
// picture cap; what it reads must draw.
#include <cstddef>
#include <cstdint>
#include <span>

#include "kovra/model/draw/bitmap_draw.h"
#include "kovra/model/draw/bmp_reader.h"
#include "kovra/model/draw/canvas.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ui::Image image;
    if (!ui::DecodeBmp(std::span<const std::uint8_t>(data, size), image)) return 0;
    FUZZ_REQUIRE(image.width <= ui::kMaxBitmapSide && image.height <= ui::kMaxBitmapSide);
    FUZZ_REQUIRE(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    ui::Canvas canvas(64, 64);
    ui::DrawTransparent(canvas, image, -3, 5, ui::kMaxBitmapSide, ui::kMaxBitmapSide, 0xFF80FF);
    ui::DrawTransparent(canvas, image, 2147483600, -2147483600, ui::kMaxBitmapSide, ui::kMaxBitmapSide, 0xFF80FF);
    return 0;
}
