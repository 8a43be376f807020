#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kovra/model/draw/image.h"

namespace ui {

// The largest picture the designer loads, in either direction.
inline constexpr int kMaxBitmapSide = 1024;

// Reads a Windows .bmp picture (1, 4, 8, 24 or 32 bits per pixel, uncompressed, bottom-up or
// top-down). Every size is checked against the data before anything is allocated; on failure
// the result is false and `out` is untouched.
bool DecodeBmp(std::span<const std::uint8_t> data, Image& out);

// The same for a file, which must be a regular file no larger than the biggest picture allowed.
bool ReadBmpFile(const std::string& path, Image& out);

}  // namespace ui
