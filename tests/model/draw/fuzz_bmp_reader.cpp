// libFuzzer entry: any bytes given to the .bmp reader must neither crash it nor make it allocate
// beyond the picture cap.
#include <cstddef>
#include <cstdint>

#include "kovra/model/draw/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ui::Image image;
    if (ui::DecodeBmp(std::span<const std::uint8_t>(data, size), image)) {
        if (image.width > ui::kMaxBitmapSide || image.height > ui::kMaxBitmapSide) __builtin_trap();
    }
    return 0;
}
